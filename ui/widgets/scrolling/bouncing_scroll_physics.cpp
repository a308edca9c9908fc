/*
 * Physics that let the position leave its range: a drag further into overscroll is scaled by a
 * friction factor that falls as the overscroll grows, and every release out of range, or fling,
 * hands the run and the return to a BouncingScrollSimulation.
 */
#include "ui/widgets/scrolling/bouncing_scroll_physics.h"

#include "ui/animation/bouncing_scroll_simulation.h"

#include <algorithm>
#include <cmath>

namespace ui {

double BouncingScrollPhysics::frictionFactor(double overscrollFraction) {
  const double f = std::clamp(overscrollFraction, 0.0, 1.0);
  // Example: 0.52 at the edge, 0.52 × 0.25 = 0.13 when half the viewport is past, 0 at a whole
  // viewport or more.
  return 0.52 * (1 - f) * (1 - f);
}

double BouncingScrollPhysics::applyPhysicsToUserOffset(const ScrollMetrics& m, double offset) const {
  if (!m.outOfRange()) return offset;
  const double past = std::max(m.minScrollExtent - m.pixels, 0.0) + std::max(m.pixels - m.maxScrollExtent, 0.0);
  // Only a drag moving further out is damped; a drag back toward the range applies fully.
  const bool deeper = (offset < 0 && m.pixels <= m.minScrollExtent) || (offset > 0 && m.pixels >= m.maxScrollExtent);
  if (!deeper) return offset;
  // A zero viewport counts as fully overscrolled, giving factor 0.
  const double fraction = m.viewportDimension > 0 ? past / m.viewportDimension : 1.0;
  return offset * frictionFactor(fraction);
}

std::shared_ptr<Simulation> BouncingScrollPhysics::createBallisticSimulation(const ScrollMetrics& m,
                                                                             double velocity) const {
  // Out of range a simulation is made even at zero velocity, so the position springs back.
  if (std::abs(velocity) < minFlingVelocity() && !m.outOfRange()) return nullptr;
  velocity = std::clamp(velocity, -maxFlingVelocity(), maxFlingVelocity());
  return std::make_shared<BouncingScrollSimulation>(m.pixels, velocity, m.minScrollExtent, m.maxScrollExtent,
                                                    tolerance());
}

}  // namespace ui
