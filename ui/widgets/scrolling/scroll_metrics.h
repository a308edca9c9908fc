// A snapshot of a scroll position: where it is, the range it may take and
// the viewport's extent. Physics decide from it; notifications carry it.
#pragma once

#include "ui/rendering/axis_direction.h"

#include <algorithm>

namespace ui {

struct ScrollMetrics {
  double minScrollExtent = 0;
  double maxScrollExtent = 0;
  double pixels = 0;
  double viewportDimension = 0;
  AxisDirection axisDirection = AxisDirection::down;

  Axis axis() const { return axisOf(axisDirection); }
  bool outOfRange() const { return pixels < minScrollExtent || pixels > maxScrollExtent; }
  bool atEdge() const { return pixels == minScrollExtent || pixels == maxScrollExtent; }
  // Content scrolled off before the viewport, shown in it, and still after it.
  double extentBefore() const { return std::max(pixels - minScrollExtent, 0.0); }
  double extentInside() const {
    return viewportDimension - std::clamp(minScrollExtent - pixels, 0.0, viewportDimension) -
           std::clamp(pixels - maxScrollExtent, 0.0, viewportDimension);
  }
  double extentAfter() const { return std::max(maxScrollExtent - pixels, 0.0); }
  double extentTotal() const { return maxScrollExtent - minScrollExtent + viewportDimension; }
  bool operator==(const ScrollMetrics&) const = default;
};

}  // namespace ui
