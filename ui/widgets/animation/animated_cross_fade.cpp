/*
 * Cross-fades between two children. One controller runs from 0 (first child) to 1 (second child),
 * and each tick or status change rebuilds. A build derives the two opacities from the controller
 * value through their own curves, puts the shown child on top by the direction of travel, and
 * wraps both sides alike so they keep state when they swap. The laid-out pair sits inside an
 * AnimatedSize (clipped) that eases between the two sizes.
 */
#include "ui/widgets/animation/animated_cross_fade.h"

#include "ui/animation/animation_controller.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/animation/animated_size.h"
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/effects/clip_rect.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"

namespace ui {

namespace {

class AnimatedCrossFadeState final : public State<AnimatedCrossFade> {
 public:
  void initState() override {
    const auto& p = widget().props;
    controller_ = std::make_unique<AnimationController>(
        TickerMode::tickersOf(context()),
        AnimationController::Options{.value = p.crossFadeState == CrossFadeState::showSecond ? 1.0 : 0.0,
                                     .duration = p.duration,
                                     .reverseDuration = p.reverseDuration});
    controller_->addListener([this] { setState(); });
    // The sides swap when the direction does.
    controller_->addStatusListener([this](AnimationStatus) { setState(); });
  }

  // Durations are refreshed on every update, but only a change of crossFadeState starts a run:
  // forward towards 1 for the second child, reverse towards 0 for the first.
  void didUpdateWidget(const AnimatedCrossFade& old) override {
    const auto& p = widget().props;
    controller_->setDuration(p.duration);
    controller_->setReverseDuration(p.reverseDuration);
    if (old.props.crossFadeState == p.crossFadeState) return;
    if (p.crossFadeState == CrossFadeState::showSecond) {
      controller_->forward();
    } else {
      controller_->reverse();
    }
  }

  void dispose() override { controller_.reset(); }

  WidgetRef build(BuildContext&) override {
    const auto& p = widget().props;
    const double t = controller_->value();
    // Example with linear curves at t = 0.25: the first child is at opacity 0.75 and the second at
    // 0.25.
    const double firstOpacity = 1.0 - Curve::apply(p.firstCurve, t);
    const double secondOpacity = Curve::apply(p.secondCurve, t);
    const AnimationStatus s = controller_->status();
    // While dismissed or reversing, the first child is on top, so a reverse puts it on top at once
    // even though it is still faint.
    const bool secondOnTop = s == AnimationStatus::completed || s == AnimationStatus::forward;
    const Key firstKey = ValueKey("first"), secondKey = ValueKey("second");

    // The same wrapping on both sides, so that a child keeps its state
    // when the two swap places.
    auto side = [](const WidgetRef& child, double opacity, bool shown) {
      // Only the top side is shown. The bottom one is excluded from focus and ignores pointers,
      // but keeps its opacity.
      return make<ExcludeFocus>(
          {.excluding = !shown,
           .child = make<IgnorePointer>(
               {.ignoring = !shown, .child = make<Opacity>({.opacity = opacity, .child = child})})});
    };
    WidgetRef top = side(secondOnTop ? p.secondChild : p.firstChild, secondOnTop ? secondOpacity : firstOpacity,
                         true);
    WidgetRef bottom = side(secondOnTop ? p.firstChild : p.secondChild, secondOnTop ? firstOpacity : secondOpacity,
                            false);
    // The keys follow the child, not the position, so when the sides swap each child keeps its
    // element and state.
    const Key& topKey = secondOnTop ? secondKey : firstKey;
    const Key& bottomKey = secondOnTop ? firstKey : secondKey;
    WidgetRef layout = p.layoutBuilder ? p.layoutBuilder(top, topKey, bottom, bottomKey)
                                       : AnimatedCrossFade::defaultLayout(top, topKey, bottom, bottomKey);
    // The size animation uses the forward duration and sizeCurve in both directions. The clip
    // hides a child that overflows the box while it resizes.
    return make<ClipRect>({.child = make<AnimatedSize>({
                               .alignment = p.alignment,
                               .animation = {.duration = p.duration, .curve = p.sizeCurve},
                               .child = std::move(layout),
                           })});
  }

 private:
  std::unique_ptr<AnimationController> controller_;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedCrossFade::createState() const {
  return std::make_unique<AnimatedCrossFadeState>();
}

WidgetRef AnimatedCrossFade::defaultLayout(const WidgetRef& top, const Key& topKey, const WidgetRef& bottom,
                                           const Key& bottomKey) {
  return make<Stack>(
      {.clipBehavior = Clip::none,
       .children = {make<Positioned>({.left = 0.0, .top = 0.0, .right = 0.0, .child = bottom, .key = bottomKey}),
                    // Without edges: sizes the stack.
                    make<Positioned>({.child = top, .key = topKey})}});
}

}  // namespace ui
