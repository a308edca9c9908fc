// iOS-style physics: drags past an end meet growing resistance, flings run
// past an end and spring back. The only physics that lets the position rest
// outside its range for a while.
#pragma once

#include "ui/widgets/scrolling/scroll_physics.h"

namespace ui {

class BouncingScrollPhysics final : public ScrollPhysics {
 public:
  bool shouldAcceptUserOffset(const ScrollMetrics&) const override { return true; }
  double applyPhysicsToUserOffset(const ScrollMetrics& metrics, double offset) const override;
  bool allowsOverscroll() const override { return true; }
  std::shared_ptr<Simulation> createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const override;
  // How much of a drag applies when `overscrollFraction` of the viewport is
  // already past the end.
  static double frictionFactor(double overscrollFraction);
};

}  // namespace ui
