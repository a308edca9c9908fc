/*
 * Backs AnimatedOpacity with one AnimatedValue<double>. A rebuild that changes props.opacity
 * restarts the run, and build wraps the child in an Opacity set to the value at the curved
 * progress.
 */
#include "ui/widgets/animation/animated_opacity.h"

#include "ui/widgets/effects/opacity.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedOpacityState final : public ImplicitlyAnimatedState<AnimatedOpacity> {
  AnimatedValue<double> opacity_;
  bool retarget(double t) override { return opacity_.retarget(widget().props.opacity, t); }
  WidgetRef build(BuildContext&) override {
    return make<Opacity>({.opacity = opacity_.at(progress()), .child = widget().props.child});
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedOpacity::createState() const { return std::make_unique<AnimatedOpacityState>(); }

}  // namespace ui
