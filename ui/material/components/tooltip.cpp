#include "ui/material/components/tooltip.h"

#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/overflow_box.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/text/text.h"

namespace ui::material {
namespace {

class TooltipState final : public State<Tooltip> {
 public:
  void dispose() override { cancelTimer(); }

  WidgetRef build(BuildContext& context) override {
    const Tooltip::Props& p = widget().props;
    const ThemeData& theme = Theme::of(context);
    const TooltipThemeData& t = theme.tooltipTheme;
    const bool dark = theme.brightness() == Brightness::dark;
    wait_ = p.waitDuration.value_or(t.waitDuration.value_or(Tooltip::kDefaultWaitDuration));
    show_ = p.showDuration.value_or(t.showDuration.value_or(Tooltip::kDefaultShowDuration));
    exit_ = p.exitDuration.value_or(t.exitDuration.value_or(Tooltip::kDefaultExitDuration));
    const TooltipTriggerMode trigger = p.triggerMode.value_or(t.triggerMode.value_or(TooltipTriggerMode::longPress));

    WidgetRef child = make<MouseRegion>({
        // Only a mouse hovers; a finger's down and up are presses.
        .onEnter =
            [this](const PointerEvent& e) {
              if (e.kind == PointerDeviceKind::mouse) scheduleShow(wait_, std::nullopt);
            },
        .onExit =
            [this](const PointerEvent& e) {
              if (e.kind == PointerDeviceKind::mouse) scheduleHide(exit_);
            },
        .opaque = false,
        .child = make<GestureDetector>({
            .onTap = trigger == TooltipTriggerMode::tap ? GestureDetector::Fn([this] { triggered(); }) : nullptr,
            .onLongPress = trigger == TooltipTriggerMode::longPress ? GestureDetector::Fn([this] { triggered(); })
                                                                    : nullptr,
            // Held: it stays; released: it leaves after the show duration.
            .onLongPressUp = trigger == TooltipTriggerMode::longPress
                                 ? GestureDetector::Fn([this] { scheduleHide(show_); })
                                 : nullptr,
            .behavior = HitTestBehavior::translucent,
            .child = p.child,
        }),
    });
    // The child keeps its place whether or not the label shows, so that a
    // press in progress (the long press that showed it) carries on.
    if (!visible_ && !fading_) return make<Stack>({.clipBehavior = Clip::none, .children = {child}});

    const TextStyle style = p.textStyle.value_or(
        t.textStyle.value_or(theme.textTheme.bodyMedium.merge({.color = dark ? Color::black() : Color::white()})));
    BoxDecoration decoration = {
        .color = dark ? Color(0xE6FFFFFF) : Color(0xE6616161),
        .borderRadius = BorderRadiusGeometry(BorderRadius::circular(4)),
    };
    if (t.decoration) decoration = *t.decoration;
    if (p.decoration) decoration = *p.decoration;
    WidgetRef message = p.richMessage ? p.richMessage : make<Text>({.data = p.message, .style = style});
    WidgetRef label = make<ConstrainedBox>({
        .constraints = {0, kInfinity, p.height.value_or(t.constraints ? t.constraints->minHeight : 32), kInfinity},
        .child = make<DecoratedBox>({
            .decoration = decoration,
            .child = make<Padding>(
                {.padding = p.padding.value_or(t.padding.value_or(EdgeInsets::symmetric(16, 4))),
                 .child = make<Center>({.widthFactor = 1.0, .heightFactor = 1.0, .child = message})}),
        }),
    });
    label = make<AnimatedOpacity>({
        .opacity = visible_ ? 1.0 : 0.0,
        .animation = {.duration = visible_ ? Tooltip::kFadeInDuration : Tooltip::kFadeOutDuration,
                      .onEnd =
                          [this] {
                            if (!visible_ && fading_) setState([this] { fading_ = false; });
                          }},
        .child = make<IgnorePointer>({.child = label}),
    });
    // Centred under (or over) the child, the offset away from its middle.
    const double offset = p.verticalOffset.value_or(t.verticalOffset.value_or(24));
    const bool below = p.preferBelow.value_or(t.preferBelow.value_or(true));
    const Size size = context.size();
    Positioned::Props place{.left = 0,
                            .right = 0,
                            .child = make<SizedBox>(
                                {.height = 0.0,
                                 .child = make<OverflowBox>(
                                     {.minWidth = 0.0,
                                      .maxWidth = kInfinity,
                                      .minHeight = 0.0,
                                      .maxHeight = kInfinity,
                                      .alignment = below ? Alignment::topCenter() : Alignment::bottomCenter(),
                                      .child = label})})};
    place.top = below ? size.height / 2 + offset : size.height / 2 - offset;
    return make<Stack>({.clipBehavior = Clip::none, .children = {child, make<Positioned>(std::move(place))}});
  }

  // Shows at once; a tap hides it after the show duration, a long press
  // once released.
  void triggered() {
    const bool tap = widget().props.triggerMode.value_or(TooltipTriggerMode::longPress) == TooltipTriggerMode::tap;
    show(tap ? std::optional<Duration>(show_) : std::nullopt);
    if (widget().props.onTriggered) widget().props.onTriggered();
  }

 private:
  TimerQueue* timers() const {
    const ViewServicesData* s = ViewServices::maybeOf(context());
    return s ? s->timers : nullptr;
  }

  void cancelTimer() {
    if (timer_ && timers()) timers()->cancel(timer_);
    timer_ = 0;
  }

  void scheduleShow(Duration delay, std::optional<Duration> hideAfter) {
    cancelTimer();
    if (delay <= Duration::zero()) {
      show(hideAfter);
      return;
    }
    if (TimerQueue* q = timers())
      timer_ = q->start(delay, [this, hideAfter] {
        timer_ = 0;
        show(hideAfter);
      });
  }

  void show(std::optional<Duration> hideAfter) {
    cancelTimer();
    if (!visible_)
      setState([this] {
        visible_ = true;
        fading_ = false;
      });
    if (hideAfter) scheduleHide(*hideAfter);
  }

  void scheduleHide(Duration delay) {
    cancelTimer();
    if (!visible_) return;
    auto hide = [this] {
      timer_ = 0;
      setState([this] {
        visible_ = false;
        fading_ = true;
      });
    };
    if (delay <= Duration::zero()) {
      hide();
      return;
    }
    if (TimerQueue* q = timers()) timer_ = q->start(delay, hide);
  }

  bool visible_ = false;
  bool fading_ = false;
  int timer_ = 0;
  Duration wait_{0}, show_{0}, exit_{0};
};

}  // namespace

std::unique_ptr<StateBase> Tooltip::createState() const { return std::make_unique<TooltipState>(); }

}  // namespace ui::material
