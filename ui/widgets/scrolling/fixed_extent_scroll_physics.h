// Snaps to items of one fixed extent (wheel lists, pickers): a release
// settles on the item nearest to where a friction fling would stop.
#pragma once

#include "ui/widgets/scrolling/clamping_scroll_physics.h"

namespace ui {

class FixedExtentScrollPhysics final : public ClampingScrollPhysics {
 public:
  explicit FixedExtentScrollPhysics(double itemExtent) : itemExtent_(itemExtent) {}
  double itemExtent() const { return itemExtent_; }
  std::shared_ptr<Simulation> createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const override;

 private:
  double itemExtent_;
};

}  // namespace ui
