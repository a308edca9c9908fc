#include "ui/rendering/render_sliver_grid.h"

#include <algorithm>
#include <cmath>

namespace ui {

void RenderSliverGrid::setDelegate(const SliverGridDelegate& delegate) {
  if (delegate == delegate_) return;
  delegate_ = delegate;
  markNeedsLayout();
}

void RenderSliverGrid::performLayout() {
  const SliverConstraints& c = constraints();
  const SliverGridLayout grid = gridLayout(c);
  const int count = childCount();
  const double from = c.scrollOffset + c.cacheOrigin;
  const double to = from + c.remainingCacheExtent;
  // Only the children whose cells reach into the cache area; the index
  // range comes from arithmetic, so the item count never matters.
  const int first = std::min(grid.minChildIndexForScrollOffset(from), count);
  // An unbounded cache area (a shrink-wrapped grid with no limit) holds every child.
  const int last = std::isfinite(to) ? std::min(grid.maxChildIndexForScrollOffset(to), count - 1) : count - 1;
  collectGarbage(first, last);
  for (int index = first; index <= last; ++index) {
    RenderBox* child = obtainChild(index);
    if (!child) break;
    const SliverGridGeometry cell = grid.geometryForChildIndex(index);
    child->layout(BoxConstraints::tight(sizeAlong(c.axis(), cell.mainAxisExtent, cell.crossAxisExtent)), true);
    setLayoutOffset(*child, cell.scrollOffset);
    parentDataOf<SliverChildParentData>(*child).crossAxisOffset = cell.crossAxisOffset;
  }
  const double maxExtent = grid.computeMaxScrollOffset(count);
  const double leading = count > 0 ? grid.geometryForChildIndex(first).scrollOffset : 0;
  const double trailing = last >= first && count > 0
                              ? grid.geometryForChildIndex(last).scrollOffset + grid.childMainAxisExtent
                              : leading;
  SliverGeometry g;
  g.scrollExtent = maxExtent;
  g.paintExtent = sliverPaintExtentOf(c, 0, maxExtent);
  g.maxPaintExtent = maxExtent;
  g.cacheExtent = sliverCacheExtentOf(c, leading, trailing);
  g.hasVisualOverflow = maxExtent > c.scrollOffset + c.remainingPaintExtent || c.scrollOffset > 0;
  setGeometry(g);
}

}  // namespace ui
