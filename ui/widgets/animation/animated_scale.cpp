/*
 * Backs AnimatedScale with one AnimatedValue<double>, retargeted on each rebuild and read at the
 * curved progress. build applies that one value to both axes through Matrix4::scaling(s, s),
 * inside a Transform about props.alignment.
 */
#include "ui/widgets/animation/animated_scale.h"

#include "ui/widgets/effects/transform.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedScaleState final : public ImplicitlyAnimatedState<AnimatedScale> {
  AnimatedValue<double> scale_;
  bool retarget(double t) override { return scale_.retarget(widget().props.scale, t); }
  WidgetRef build(BuildContext&) override {
    const double s = scale_.at(progress());
    return make<Transform>(
        {.transform = Matrix4::scaling(s, s), .alignment = widget().props.alignment, .child = widget().props.child});
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedScale::createState() const { return std::make_unique<AnimatedScaleState>(); }

}  // namespace ui
