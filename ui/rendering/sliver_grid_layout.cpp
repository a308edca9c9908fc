/*
 * Turns a grid delegate and the sliver constraints into a column count and child extents, then
 * maps child indexes and scroll offsets to rows with plain arithmetic.
 */
#include "ui/rendering/sliver_grid_layout.h"

#include <algorithm>
#include <cmath>

namespace ui {

int SliverGridLayout::minChildIndexForScrollOffset(double scrollOffset) const {
  // A non-positive stride would divide by zero or go negative, so it answers 0.
  if (mainAxisStride <= 0) return 0;
  // Example: 3 columns, stride 50, offset 120: floor(2.4) = 2 rows, so index 6.
  return crossAxisCount * std::max(0, int(std::floor(scrollOffset / mainAxisStride)));
}

int SliverGridLayout::maxChildIndexForScrollOffset(double scrollOffset) const {
  if (mainAxisStride <= 0) return 0;
  // Same example: ceil(2.4) = 3 rows, so index 8.
  const int rows = std::max(0, int(std::ceil(scrollOffset / mainAxisStride)));
  return std::max(0, crossAxisCount * rows - 1);
}

SliverGridGeometry SliverGridLayout::geometryForChildIndex(int index) const {
  const int count = std::max(1, crossAxisCount);
  return {.scrollOffset = (index / count) * mainAxisStride,
          .crossAxisOffset = (index % count) * crossAxisStride,
          .mainAxisExtent = childMainAxisExtent,
          .crossAxisExtent = childCrossAxisExtent};
}

double SliverGridLayout::computeMaxScrollOffset(int childCount) const {
  if (childCount <= 0) return 0;
  // Ceiling division: 7 children in 3 columns give 3 rows.
  const int rows = (childCount - 1) / std::max(1, crossAxisCount) + 1;
  // No spacing after the last row.
  return mainAxisStride * rows - (mainAxisStride - childMainAxisExtent);
}

SliverGridLayout SliverGridDelegate::layout(const SliverConstraints& c) const {
  int count = 1;
  if (crossAxisCount) {
    count = std::max(1, *crossAxisCount);
  } else if (maxCrossAxisExtent && *maxCrossAxisExtent > 0) {
    // Example: extent 400, maximum 150, spacing 10: ceil(400 / 160) = 3 columns, each (400 - 20) /
    // 3 wide.
    count = std::max(1, int(std::ceil(c.crossAxisExtent / (*maxCrossAxisExtent + crossAxisSpacing))));
  }
  const double usable = std::max(0.0, c.crossAxisExtent - crossAxisSpacing * (count - 1));
  const double cross = usable / count;
  const double main = mainAxisExtent ? *mainAxisExtent : (childAspectRatio > 0 ? cross / childAspectRatio : cross);
  return {.crossAxisCount = count,
          .mainAxisStride = main + mainAxisSpacing,
          .crossAxisStride = cross + crossAxisSpacing,
          .childMainAxisExtent = main,
          .childCrossAxisExtent = cross};
}

}  // namespace ui
