/*
 * Backs AnimatedRotation with one AnimatedValue<double> of turns. It is retargeted on each rebuild
 * and read at the curved progress, then applied as a Z rotation about props.alignment by a
 * Transform.
 */
#include "ui/widgets/animation/animated_rotation.h"

#include "ui/widgets/effects/transform.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedRotationState final : public ImplicitlyAnimatedState<AnimatedRotation> {
  AnimatedValue<double> turns_;
  bool retarget(double t) override { return turns_.retarget(widget().props.turns, t); }
  WidgetRef build(BuildContext&) override {
    // Turns times 2π gives radians, so 0.25 turns becomes π/2.
    return make<Transform>({.transform = Matrix4::rotationZ(turns_.at(progress()) * 2 * std::numbers::pi),
                            .alignment = widget().props.alignment,
                            .child = widget().props.child});
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedRotation::createState() const { return std::make_unique<AnimatedRotationState>(); }

}  // namespace ui
