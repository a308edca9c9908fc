#include "ui/widgets/scrolling/scroll_physics.h"

namespace ui {

bool ScrollPhysics::shouldAcceptUserOffset(const ScrollMetrics& metrics) const {
  // Content that fits needs no scrolling (a bouncing list still accepts it).
  return metrics.pixels != 0 || metrics.minScrollExtent != metrics.maxScrollExtent;
}

std::shared_ptr<Simulation> ScrollPhysics::createBallisticSimulation(const ScrollMetrics&, double) const {
  return nullptr;
}

}  // namespace ui
