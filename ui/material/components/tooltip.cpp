/*
 * Runs the tooltip's state. Hover, tap or long press on the child schedules showing or hiding of a
 * label. The label is built into the nearest overlay through an OverlayPortal and placed by an
 * AnchoredFollower that shares link_ with the child's AnchorTarget. At most one timer is pending,
 * in timer_, taken from the view's TimerQueue; every schedule, show and hide cancels it first, so
 * the latest request wins. Showing sets visible_ and opens the portal; hiding only clears
 * visible_, and the portal closes when the fade-out ends.
 */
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
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/navigation/anchored_follower.h"
#include "ui/widgets/navigation/overlay_portal.h"
#include "ui/widgets/semantics/semantics.h"
#include "ui/widgets/text/text.h"

namespace ui::material {
namespace {

class TooltipState final : public State<Tooltip> {
 public:
  // Cancels any pending timer, whose callback captures this state.
  void dispose() override { cancelTimer(); }

  WidgetRef build(BuildContext& context) override {
    const Tooltip::Props& p = widget().props;
    const TooltipThemeData& t = Theme::of(context).tooltipTheme;
    // Durations and trigger mode are resolved again on every build: props first, then theme, then
    // the Tooltip defaults.
    wait_ = p.waitDuration.value_or(t.waitDuration.value_or(Tooltip::kDefaultWaitDuration));
    show_ = p.showDuration.value_or(t.showDuration.value_or(Tooltip::kDefaultShowDuration));
    exit_ = p.exitDuration.value_or(t.exitDuration.value_or(Tooltip::kDefaultExitDuration));
    trigger_ = p.triggerMode.value_or(t.triggerMode.value_or(TooltipTriggerMode::longPress));

    WidgetRef child = make<MouseRegion>({
        // Only a mouse hovers; a finger's down and up are presses.
        .onEnter =
            [this](const PointerEvent& e) {
              // With the default wait of zero this shows at once. No hide is scheduled here, so a
              // hovered label stays until the pointer exits.
              if (e.kind == PointerDeviceKind::mouse) scheduleShow(wait_, std::nullopt);
            },
        .onExit =
            [this](const PointerEvent& e) {
              // Any pending delayed show is cancelled here too, so a pointer that leaves before
              // the wait elapses never shows the label.
              if (e.kind == PointerDeviceKind::mouse) scheduleHide(exit_);
            },
        .opaque = false,
        .child = make<GestureDetector>({
            .onTap = trigger_ == TooltipTriggerMode::tap ? GestureDetector::Fn([this] { triggered(); }) : nullptr,
            .onLongPress = trigger_ == TooltipTriggerMode::longPress ? GestureDetector::Fn([this] { triggered(); })
                                                                     : nullptr,
            // Held: it stays; released: it leaves after the show duration.
            .onLongPressUp = trigger_ == TooltipTriggerMode::longPress
                                 ? GestureDetector::Fn([this] { scheduleHide(show_); })
                                 : nullptr,
            .behavior = HitTestBehavior::translucent,
            .child = withSemantics(p.child, {.tooltip = t.excludeFromSemantics.value_or(false) ? "" : p.message}),
        }),
    });
    // The label lives in the nearest overlay, so no ancestor clips it and
    // it paints above the child's siblings; the child keeps its place, so a
    // press in progress (the long press that showed it) carries on.
    return make<OverlayPortal>({
        .controller = &portal_,
        .overlayChildBuilder = [this](BuildContext& overlayContext) { return buildLabel(overlayContext); },
        .child = make<AnchorTarget>({.link = link_, .child = std::move(child)}),
    });
  }

  // Shows at once; a tap hides it after the show duration, a long press
  // once released.
  void triggered() {
    // A tap schedules its own hide. A long press passes none and leaves the hide to onLongPressUp.
    show(trigger_ == TooltipTriggerMode::tap ? std::optional<Duration>(show_) : std::nullopt);
    if (widget().props.onTriggered) widget().props.onTriggered();
  }

 private:
  WidgetRef buildLabel(BuildContext& context) {
    const Tooltip::Props& p = widget().props;
    const ThemeData& theme = Theme::of(context);
    const TooltipThemeData& t = theme.tooltipTheme;
    // The label contrasts with the theme: black text on a near-white box when dark, white text on
    // grey otherwise.
    const bool dark = theme.brightness() == Brightness::dark;
    const TextStyle style = p.textStyle.value_or(
        t.textStyle.value_or(theme.textTheme.bodyMedium.merge({.color = dark ? Color::black() : Color::white()})));
    BoxDecoration decoration = {
        .color = dark ? Color(0xE6FFFFFF) : Color(0xE6616161),
        .borderRadius = BorderRadiusGeometry(BorderRadius::circular(4)),
    };
    // A given decoration replaces the default as a whole, not field by field; props override the
    // theme.
    if (t.decoration) decoration = *t.decoration;
    if (p.decoration) decoration = *p.decoration;
    // A rich message ignores the resolved text style.
    WidgetRef message = p.richMessage ? p.richMessage : make<Text>({.data = p.message, .style = style});
    // The minimum height comes from props, then the theme's constraints, then 32.
    WidgetRef label = make<ConstrainedBox>({
        .constraints = {0, kInfinity, p.height.value_or(t.constraints ? t.constraints->minHeight : 32), kInfinity},
        .child = make<DecoratedBox>({
            .decoration = decoration,
            .child = make<Padding>(
                {.padding = p.padding.value_or(t.padding.value_or(EdgeInsets::symmetric(16, 4))),
                 .child = make<Center>({.widthFactor = 1.0, .heightFactor = 1.0, .child = message})}),
        }),
    });
    // A margin is added outside the decorated box only when props or the theme set one.
    if (const std::optional<EdgeInsets> margin = p.margin ? p.margin : t.margin)
      label = make<Padding>({.padding = *margin, .child = std::move(label)});
    // The label fades rather than being removed. visible_ picks both the target opacity and the
    // duration (fade-in or fade-out).
    label = make<AnimatedOpacity>({
        .opacity = visible_ ? 1.0 : 0.0,
        .animation = {.duration = visible_ ? Tooltip::kFadeInDuration : Tooltip::kFadeOutDuration,
                      .onEnd =
                          [this] {
                            // The portal closes only after the fade-out ends. If the label was
                            // shown again in the meantime, visible_ is true and the portal stays
                            // open.
                            if (!visible_) portal_.hide();
                          }},
        .child = make<IgnorePointer>({.child = std::move(label)}),
    });
    // The vertical offset runs from the child's middle to the label's near edge.
    const double offset = p.verticalOffset.value_or(t.verticalOffset.value_or(24));
    // The gap subtracts half the child's height, so the label's near edge sits verticalOffset from
    // the child's middle. For example, an offset of 24 on a 40-high child leaves a gap of 4.
    return make<AnchoredFollower>({
        .link = link_,
        .placement = {.preferBelow = p.preferBelow.value_or(t.preferBelow.value_or(true)),
                      .gap = offset - this->context().size().height / 2,
                      .alignment = FollowerAlignment::center},
        .child = std::move(label),
    });
  }

  // Null without ViewServices above. Then delayed shows and hides never start; only zero-delay
  // ones take effect.
  TimerQueue* timers() const {
    const ViewServicesData* s = ViewServices::maybeOf(context());
    return s ? s->timers : nullptr;
  }

  void cancelTimer() {
    // The id is cleared even when no queue is found, so a later cancel does nothing.
    if (timer_ && timers()) timers()->cancel(timer_);
    timer_ = 0;
  }

  void scheduleShow(Duration delay, std::optional<Duration> hideAfter) {
    cancelTimer();
    // A zero or negative delay shows synchronously, with no timer.
    if (delay <= Duration::zero()) {
      show(hideAfter);
      return;
    }
    if (TimerQueue* q = timers())
      timer_ = q->start(delay, [this, hideAfter] {
        // Cleared before show(), because show() cancels timer_ and would otherwise cancel the very
        // timer now firing.
        timer_ = 0;
        show(hideAfter);
      });
  }

  void show(std::optional<Duration> hideAfter) {
    cancelTimer();
    // Only the first show rebuilds. Repeated calls just reschedule the hide.
    if (!visible_)
      setState([this] {
        visible_ = true;
        portal_.show();
      });
    if (hideAfter) scheduleHide(*hideAfter);
  }

  void scheduleHide(Duration delay) {
    cancelTimer();
    // Nothing is visible to hide; the pending timer has still been cancelled above.
    if (!visible_) return;
    // It fades out, and leaves the overlay once faded.
    auto hide = [this] {
      timer_ = 0;
      // Only visible_ changes here; the fade's onEnd closes the portal.
      setState([this] { visible_ = false; });
    };
    if (delay <= Duration::zero()) {
      hide();
      return;
    }
    // Without a timer queue a delayed hide never happens, and the label stays.
    if (TimerQueue* q = timers()) timer_ = q->start(delay, hide);
  }

  OverlayPortalController portal_;
  std::shared_ptr<AnchorLink> link_ = std::make_shared<AnchorLink>();
  bool visible_ = false;
  // 0 means no timer is pending.
  int timer_ = 0;
  Duration wait_{0}, show_{0}, exit_{0};
  TooltipTriggerMode trigger_ = TooltipTriggerMode::longPress;
};

}  // namespace

std::unique_ptr<StateBase> Tooltip::createState() const { return std::make_unique<TooltipState>(); }

}  // namespace ui::material
