// The sliver protocol: what a viewport tells each sliver (how far the
// content is scrolled past the sliver's start, how much paint and cache
// room remains, the cross-axis extent) and what the sliver answers (its
// scroll extent, how much it paints, how much it laid out for the cache).
// Next: render_sliver.h, render_viewport.h.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/rendering/axis_direction.h"
#include "ui/rendering/viewport_offset.h"

#include <optional>

namespace ui {

struct SliverConstraints {
  AxisDirection axisDirection = AxisDirection::down;
  ScrollDirection userScrollDirection = ScrollDirection::idle;
  // How far the viewport's leading edge is past this sliver's start (>= 0).
  double scrollOffset = 0;
  // The scroll extent of the slivers before this one.
  double precedingScrollExtent = 0;
  // Room left in the viewport for this sliver and those after it.
  double remainingPaintExtent = 0;
  double crossAxisExtent = 0;
  double viewportMainAxisExtent = 0;
  // The cache area: it starts this far before scrollOffset (<= 0) and spans
  // remainingCacheExtent from there.
  double cacheOrigin = 0;
  double remainingCacheExtent = 0;

  Axis axis() const { return axisOf(axisDirection); }
  // Box constraints for a child: tight across, `min`..`max` along the axis.
  BoxConstraints asBoxConstraints(double minExtent = 0, double maxExtent = kInfinity) const {
    return axis() == Axis::vertical ? BoxConstraints{crossAxisExtent, crossAxisExtent, minExtent, maxExtent}
                                    : BoxConstraints{minExtent, maxExtent, crossAxisExtent, crossAxisExtent};
  }
  bool operator==(const SliverConstraints&) const = default;
};

struct SliverGeometry {
  // How much the sliver scrolls through (its full length).
  double scrollExtent = 0;
  double paintExtent = 0;
  // How far from its layout position it paints (negative to paint before it).
  double paintOrigin = 0;
  // How much it moves the next sliver along; defaults to paintExtent.
  std::optional<double> layoutExtent = {};
  double maxPaintExtent = 0;
  // The part laid out within the cache area.
  double cacheExtent = 0;
  bool hasVisualOverflow = false;
  // Non-zero asks the viewport to move its offset by this much and lay out
  // again (a list found that its first item is not where it estimated).
  double scrollOffsetCorrection = 0;

  double effectiveLayoutExtent() const { return layoutExtent.value_or(paintExtent); }
  bool visible() const { return paintExtent > 0; }
};

// The part of [from, to) (scroll offsets within the sliver) that is painted.
double sliverPaintExtentOf(const SliverConstraints& c, double from, double to);
// The part of [from, to) that lies within the cache area.
double sliverCacheExtentOf(const SliverConstraints& c, double from, double to);

}  // namespace ui
