// Snaps to whole pages: a page is the viewport's extent times
// `viewportFraction`. A release settles on the nearest page, or the next
// one in the fling's direction when the fling was fast enough.
#pragma once

#include "ui/widgets/scrolling/clamping_scroll_physics.h"

namespace ui {

class PageScrollPhysics final : public ClampingScrollPhysics {
 public:
  explicit PageScrollPhysics(double viewportFraction = 1.0) : viewportFraction_(viewportFraction) {}
  std::shared_ptr<Simulation> createBallisticSimulation(const ScrollMetrics& metrics, double velocity) const override;
  double pageExtent(const ScrollMetrics& metrics) const { return metrics.viewportDimension * viewportFraction_; }

 private:
  double viewportFraction_;
};

// The offset a snapping release settles on: the nearest multiple of
// `extent`, or the next one in the direction of a fast enough `velocity`,
// within the range.
double snapTarget(const ScrollMetrics& metrics, double extent, double velocity, double minFlingVelocity);

// A spring to a snap target that reports the exact target once it settles.
std::shared_ptr<Simulation> snapSimulation(double from, double to, double velocity, Tolerance tolerance);

}  // namespace ui
