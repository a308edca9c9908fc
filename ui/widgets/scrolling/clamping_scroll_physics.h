// The desktop default: the offset stops at the ends of its range, and a
// fling slows down by friction until it rests or reaches an end.
#pragma once

#include "ui/widgets/scrolling/scroll_physics.h"

namespace ui {

class ClampingScrollPhysics : public ScrollPhysics {
 public:
  double applyBoundaryConditions(const ScrollMetrics& metrics, double value) const override;
  std::shared_ptr<Simulation> createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const override;
  // The fraction of velocity a fling keeps after a second.
  static constexpr double kFlingDrag = 0.135;
};

}  // namespace ui
