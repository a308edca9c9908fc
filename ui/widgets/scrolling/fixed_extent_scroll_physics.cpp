/*
 * Gives fixed-extent lists their release behaviour: estimate where a plain friction fling would
 * stop, round that to a whole item within the range, and spring there using snapSimulation from
 * the page physics.
 */
#include "ui/widgets/scrolling/fixed_extent_scroll_physics.h"

#include "ui/widgets/scrolling/page_scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<Simulation> FixedExtentScrollPhysics::createBallisticSimulation(const ScrollMetrics& m,
                                                                                double velocity) const {
  // Past an end, or with no usable item extent, the release is left to the clamping physics.
  if (m.outOfRange() || itemExtent_ <= 0) return ClampingScrollPhysics::createBallisticSimulation(m, velocity);
  // Where a plain fling would come to rest, then the item nearest to it.
  double resting = m.pixels;
  if (std::abs(velocity) >= minFlingVelocity()) {
    resting = FrictionSimulation(kFlingDrag, m.pixels, std::clamp(velocity, -maxFlingVelocity(), maxFlingVelocity()))
                  .finalX();
  }
  // Example: extent 40 and a resting point of 130 give 3.25, which rounds to item 3 at offset 120;
  // the result is then clamped to the scroll range.
  const double target = std::clamp(std::round(resting / itemExtent_) * itemExtent_, m.minScrollExtent,
                                   m.maxScrollExtent);
  // Already resting on an item: null means no ballistic motion at all.
  if (target == m.pixels) return nullptr;
  return snapSimulation(m.pixels, target, velocity, tolerance());
}

}  // namespace ui
