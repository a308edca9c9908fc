// Physics for content the user may not scroll (a disabled tab view); the
// program can still move it through a controller.
#pragma once

#include "ui/widgets/scrolling/clamping_scroll_physics.h"

namespace ui {

class NeverScrollableScrollPhysics final : public ClampingScrollPhysics {
 public:
  bool shouldAcceptUserOffset(const ScrollMetrics&) const override { return false; }
  std::shared_ptr<Simulation> createBallisticSimulation(const ScrollMetrics& metrics,
                                                        double velocity) const override {
    // Only the way back into range after the content shrank.
    return metrics.outOfRange() ? ClampingScrollPhysics::createBallisticSimulation(metrics, velocity) : nullptr;
  }
};

}  // namespace ui
