/*
 * Backs AnimatedSlide with one AnimatedValue<Offset>, retargeted on each rebuild and read at the
 * curved progress. The value goes to a FractionalTranslation, so an offset of (1, 0) shifts the
 * child by its own width.
 */
#include "ui/widgets/animation/animated_slide.h"

#include "ui/widgets/effects/fractional_translation.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedSlideState final : public ImplicitlyAnimatedState<AnimatedSlide> {
  AnimatedValue<Offset> offset_;
  bool retarget(double t) override { return offset_.retarget(widget().props.offset, t); }
  WidgetRef build(BuildContext&) override {
    return make<FractionalTranslation>({.translation = offset_.at(progress()), .child = widget().props.child});
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedSlide::createState() const { return std::make_unique<AnimatedSlideState>(); }

}  // namespace ui
