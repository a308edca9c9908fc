// How a scroll position answers the user: whether it scrolls at all, how a
// drag's delta applies, where the offset must stop at the edges (none of
// the base: it lets the position go anywhere) and what a release with some
// velocity does. The kinds: clamping (the desktop default), bouncing,
// never, page and fixed-extent snapping, each in its own file.
#pragma once

#include "ui/animation/simulation.h"
#include "ui/widgets/scrolling/scroll_metrics.h"

#include <memory>

namespace ui {

class ScrollPhysics {
 public:
  virtual ~ScrollPhysics() = default;

  // Whether drags, wheels and keys may move the position.
  virtual bool shouldAcceptUserOffset(const ScrollMetrics& metrics) const;
  // The delta to apply for a user drag of `offset` pixels (resistance past the edges...).
  virtual double applyPhysicsToUserOffset(const ScrollMetrics& metrics, double offset) const {
    (void)metrics;
    return offset;
  }
  // The part of a move to `value` that must not happen (overscroll), 0 to allow it.
  virtual double applyBoundaryConditions(const ScrollMetrics& metrics, double value) const {
    (void)metrics;
    (void)value;
    return 0;
  }
  // Whether the position may rest outside its range (only while bouncing).
  virtual bool allowsOverscroll() const { return false; }
  // What happens after a release at `velocity` (pixels per second along the
  // offset), or null to stay put.
  virtual std::shared_ptr<Simulation> createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const;

  // Flings slower than this stop at once.
  virtual double minFlingVelocity() const { return 50.0; }
  virtual double maxFlingVelocity() const { return 8000.0; }
  // Tolerance used by the simulations this physics makes.
  Tolerance tolerance() const { return {.distance = 1e-3, .time = 1e-3, .velocity = 1e-3}; }
};

using ScrollPhysicsRef = std::shared_ptr<const ScrollPhysics>;

}  // namespace ui
