/*
 * Physics that keep the offset in range: applyBoundaryConditions returns the part of a proposed
 * position that crosses or goes further past an end, which the caller holds back, and 0 lets the
 * value apply fully. createBallisticSimulation springs an out-of-range position back to its
 * nearest end or runs a friction fling.
 */
#include "ui/widgets/scrolling/clamping_scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace ui {

double ClampingScrollPhysics::applyBoundaryConditions(const ScrollMetrics& m, double value) const {
  if (value < m.pixels && m.pixels <= m.minScrollExtent) return value - m.pixels;  // further past the start
  if (m.maxScrollExtent <= m.pixels && m.pixels < value) return value - m.pixels;  // further past the end
  if (value < m.minScrollExtent && m.minScrollExtent < m.pixels) return value - m.minScrollExtent;  // hits the start
  // Example: range 0..1000, pixels 990, value 1010 returns 10, the overshoot past the end.
  if (m.pixels < m.maxScrollExtent && m.maxScrollExtent < value) return value - m.maxScrollExtent;  // hits the end
  return 0;
}

std::shared_ptr<Simulation> ClampingScrollPhysics::createBallisticSimulation(const ScrollMetrics& m,
                                                                             double velocity) const {
  if (m.outOfRange()) {
    const double end = std::clamp(m.pixels, m.minScrollExtent, m.maxScrollExtent);
    // Only a negative velocity carries into the spring; a positive one becomes 0.
    return std::make_shared<SpringSimulation>(SpringDescription::withDampingRatio(0.5, 100.0, 1.1), m.pixels, end,
                                              std::min(0.0, velocity), tolerance());
  }
  if (std::abs(velocity) < minFlingVelocity()) return nullptr;
  // A fling pushing further past an end already reached starts no motion.
  if (velocity > 0 && m.pixels >= m.maxScrollExtent) return nullptr;
  if (velocity < 0 && m.pixels <= m.minScrollExtent) return nullptr;
  velocity = std::clamp(velocity, -maxFlingVelocity(), maxFlingVelocity());
  // The position stops the run where it meets an end of the range.
  return std::make_shared<FrictionSimulation>(kFlingDrag, m.pixels, velocity, Tolerance{.velocity = 1.0});
}

}  // namespace ui
