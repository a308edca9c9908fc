/*
 * Reads a control's "tooltip" property into tooltip details and shows them as a bubble under the
 * control. A string is just the message, while a map sets timing, text, padding, constraints and
 * decoration. The state follows the mouse: entering starts a timer for the wait duration, whose
 * expiry shows the bubble, and leaving cancels the timer and hides it. The timer is cancelled on
 * dispose so that no callback reaches a disposed state.
 */
#include "tundel/controls/control_tooltip.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/text_enums.h"
#include "tundel/utils/text_style.h"
#include "ui/input/timer_queue.h"
#include "ui/widgets/layout/overflow_box.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/text/text.h"
#include "ui/widgets/semantics/semantics.h"
#include "ui/widgets/effects/fractional_translation.h"
#include "ui/framework/view_services.h"

#include <algorithm>

namespace tundel {
namespace {

// Maps "trigger_mode" names for parseEnum; any other name is left to parseEnum.
constexpr EnumName<TooltipTriggerMode> kTriggerModes[] = {
    {"manual", TooltipTriggerMode::manual},
    {"longPress", TooltipTriggerMode::longPress},
    {"tap", TooltipTriggerMode::tap},
};

// A duration on the view's clock; a negative one counts as none.
std::optional<ui::Duration> timeSpan(const Value& value) {
  const std::optional<Duration> d = parseDuration(value);
  if (!d) return std::nullopt;
  // A negative value is clamped rather than dropped, so -500 ms becomes 0. An unparsable value
  // gives none.
  return ui::Duration(std::max<int64_t>(0, d->microseconds));
}

// Grey 700 (light) or white (dark) at 90 %.
constexpr ui::Color kLightTooltip(0xE6616161), kDarkTooltip(0xE6FFFFFF);

// The base box, with every field the "decoration" map sets taking over.
ui::BoxDecoration tooltipDecoration(const ValueMap& map, const ThemeColors* theme, bool dark) {
  // The colour comes from "bgcolor" or, without it, from the theme-dependent default, with a
  // radius of 4.
  ui::BoxDecoration base{
      .color = parseColor(map["bgcolor"], theme).value_or(dark ? kDarkTooltip : kLightTooltip),
      .borderRadius = ui::BorderRadius::circular(4),
  };
  const Value& decoration = map["decoration"];
  const ValueMap* given = decoration.asMap();
  const auto parsed = parseBoxDecoration(decoration, theme);
  // Only keys present in the "decoration" map override the base, because the parsed decoration
  // fills in defaults for the rest. For example, a map with just "border" keeps the base colour
  // and radius.
  if (!given || !parsed) return base;
  const ui::BoxDecoration& d = parsed->decoration;
  if (given->contains("bgcolor")) base.color = d.color;
  if (given->contains("border_radius")) base.borderRadius = d.borderRadius;
  if (given->contains("border")) base.border = d.border;
  if (given->contains("shadows")) base.boxShadow = d.boxShadow;
  if (given->contains("gradient")) base.gradient = d.gradient;
  if (given->contains("image")) base.image = d.image;
  if (given->contains("shape")) base.shape = d.shape;
  if (given->contains("blend_mode")) base.backgroundBlendMode = d.backgroundBlendMode;
  return base;
}

class ControlTooltipState final : public ui::State<ControlTooltip> {
 public:
  ui::WidgetRef build(ui::BuildContext&) override {
    const TooltipDetails& details = widget().props.details;
    // With excludeFromSemantics set, semantics gets an empty tooltip, but the bubble still shows
    // the message.
    const std::string said = details.excludeFromSemantics.value_or(false) ? std::string() : details.message;
    ui::WidgetList children{ui::withSemantics(widget().props.child, {.tooltip = said})};
    // The bubble is added only while visible. Positioned.fill anchors it to the child's box.
    if (visible_) children.push_back(ui::Positioned::fill(bubble(details)));
    // The region is not opaque, so pointers still reach the child and what lies behind it.
    return ui::make<ui::MouseRegion>({
        .onEnter = [this](const ui::PointerEvent&) { startWait(); },
        .onExit = [this](const ui::PointerEvent&) { hide(); },
        .opaque = false,
        .child = ui::make<ui::Stack>({.clipBehavior = ui::Clip::none, .children = std::move(children)}),
    });
  }

  void dispose() override { cancelTimer(); }

 private:
  // Below the control, as wide as its message needs.
  static ui::WidgetRef bubble(const TooltipDetails& details) {
    const ui::TextStyle base{.color = ui::Color(0xFFFFFFFF), .fontSize = 12.0};
    // The top margin is the gap below the control: the vertical offset, or 4 by default.
    ui::WidgetRef box = ui::make<ui::Container>({
        .padding = details.padding.value_or(ui::EdgeInsets::symmetric(8, 4)),
        .decoration = details.decoration.value_or(
            ui::BoxDecoration{.color = kLightTooltip, .borderRadius = ui::BorderRadius::circular(4)}),
        .constraints = details.sizeConstraints,
        .margin = ui::EdgeInsets{.top = details.verticalOffset.value_or(4)},
        .child = ui::make<ui::Text>({
            .data = details.message,
            .style = details.textStyle ? base.merge(*details.textStyle) : base,
            .textAlign = details.textAlign,
        }),
    });
    // Bottom-centre alignment plus a translation of one full bubble height moves the bubble from
    // the child's bottom edge to just below it. The overflow box lets it size to its text whatever
    // the child's width.
    return ui::make<ui::OverflowBox>({
        .minWidth = 0.0,
        .maxWidth = ui::kInfinity,
        .minHeight = 0.0,
        .maxHeight = ui::kInfinity,
        .alignment = ui::Alignment::bottomCenter(),
        .child = ui::make<ui::FractionalTranslation>({.translation = {0, 1}, .child = std::move(box)}),
    });
  }

  void startWait() {
    cancelTimer();
    // The timer queue is fetched from the current context on each wait, and cancelTimer uses the
    // same queue.
    timers_ = ui::ViewServices::of(context()).timers;
    // The callback clears timer_ first, so a later cancelTimer does not cancel an id that has
    // already fired.
    timer_ = timers_->start(widget().props.details.waitDuration, [this] {
      timer_ = 0;
      setState([this] { visible_ = true; });
    });
  }

  void hide() {
    cancelTimer();
    // The state is set only when the bubble is showing, which avoids a rebuild on every exit.
    if (visible_) setState([this] { visible_ = false; });
  }

  void cancelTimer() {
    // A timer_ of 0 means no timer is pending.
    if (timer_ != 0) timers_->cancel(timer_);
    timer_ = 0;
  }

  bool visible_ = false;
  int timer_ = 0;
  ui::TimerQueue* timers_ = nullptr;  // the view's, which outlives this state
};

}  // namespace

std::optional<TooltipDetails> parseTooltip(const Value& value, const ThemeColors* theme, bool dark) {
  // A plain string gives just the message with every other field at its default.
  if (const std::string* message = value.asString()) return TooltipDetails{.message = *message};
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const ValueMap& m = *map;
  TooltipDetails details;
  details.message = m["message"].toString();
  details.enableFeedback = parseBool(m["enable_feedback"]);
  details.tapToDismiss = parseBool(m["tap_to_dismiss"], true);
  details.excludeFromSemantics = parseBool(m["exclude_from_semantics"]);
  details.sizeConstraints = parseBoxConstraints(m["size_constraints"]);
  details.exitDuration = timeSpan(m["exit_duration"]);
  details.showDuration = timeSpan(m["show_duration"]);
  // A missing or unparsable wait duration keeps the default from TooltipDetails.
  details.waitDuration = timeSpan(m["wait_duration"]).value_or(details.waitDuration);
  details.preferBelow = parseBool(m["prefer_below"]);
  details.padding = parseEdgeInsets(m["padding"]);
  details.margin = parseEdgeInsets(m["margin"]);
  details.textStyle = parseTextStyle(m["text_style"], theme);
  details.verticalOffset = parseLength(m["vertical_offset"]);
  details.textAlign = parseTextAlign(m["text_align"]);
  details.triggerMode = parseEnum<TooltipTriggerMode>(kTriggerModes, m["trigger_mode"]);
  // A decoration is built only when the map has "decoration" or "bgcolor"; otherwise the bubble
  // uses its own light default.
  if (m.contains("decoration") || m.contains("bgcolor")) details.decoration = tooltipDecoration(m, theme, dark);
  return details;
}

ui::WidgetRef withTooltip(const Control& control, const ThemeColors* theme, ui::WidgetRef child) {
  std::optional<TooltipDetails> details =
      parseTooltip(rawProperty(control, "tooltip"), theme, theme && theme->isDark());
  if (!details) return child;
  return ui::make<ControlTooltip>({.details = std::move(*details), .child = std::move(child)});
}

std::unique_ptr<ui::StateBase> ControlTooltip::createState() const { return std::make_unique<ControlTooltipState>(); }

}  // namespace tundel
