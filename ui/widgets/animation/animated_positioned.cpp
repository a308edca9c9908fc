/*
 * Backs AnimatedPositioned with six optional AnimatedValues, one per edge and one per size. All
 * six are retargeted together on each rebuild and read at the same curved progress, so the
 * Positioned they feed moves as one.
 */
#include "ui/widgets/animation/animated_positioned.h"

#include "ui/widgets/layout/positioned.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedPositionedState final : public ImplicitlyAnimatedState<AnimatedPositioned> {
  AnimatedValue<std::optional<double>> left_, top_, right_, bottom_, width_, height_;
  bool retarget(double t) override {
    const auto& p = widget().props;
    // Each retarget is evaluated as an argument before anyChanged folds the results. A plain ||
    // chain would stop at the first change and leave the later values on stale targets.
    return anyChanged(left_.retarget(p.left, t), top_.retarget(p.top, t), right_.retarget(p.right, t),
                      bottom_.retarget(p.bottom, t), width_.retarget(p.width, t), height_.retarget(p.height, t));
  }
  WidgetRef build(BuildContext&) override {
    const double t = progress();
    return make<Positioned>({.left = left_.at(t),
                             .top = top_.at(t),
                             .right = right_.at(t),
                             .bottom = bottom_.at(t),
                             .width = width_.at(t),
                             .height = height_.at(t),
                             .child = widget().props.child});
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedPositioned::createState() const {
  return std::make_unique<AnimatedPositionedState>();
}

}  // namespace ui
