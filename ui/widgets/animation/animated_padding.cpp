/*
 * Backs AnimatedPadding with one AnimatedValue<EdgeInsets>, retargeted on each rebuild and read at
 * the curved progress.
 */
#include "ui/widgets/animation/animated_padding.h"

#include "ui/widgets/layout/padding.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedPaddingState final : public ImplicitlyAnimatedState<AnimatedPadding> {
  AnimatedValue<EdgeInsets> padding_;
  bool retarget(double t) override { return padding_.retarget(widget().props.padding, t); }
  WidgetRef build(BuildContext&) override {
    // clampNonNegative keeps each interpolated inset at zero or above before Padding sees it, even
    // if the curve leaves 0..1.
    return make<Padding>({.padding = padding_.at(progress()).clampNonNegative(), .child = widget().props.child});
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedPadding::createState() const { return std::make_unique<AnimatedPaddingState>(); }

}  // namespace ui
