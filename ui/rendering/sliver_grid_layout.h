// Where each child of a grid goes: rows along the main axis, a fixed count
// of columns across it. A grid delegate makes one from the constraints
// (fixed column count, or as many columns as fit a maximum extent); a
// fixed-extent list is a grid of one column. Pure maths, tested by tables.
#pragma once

#include "ui/rendering/sliver_constraints.h"

#include <optional>

namespace ui {

struct SliverGridGeometry {
  double scrollOffset = 0;
  double crossAxisOffset = 0;
  double mainAxisExtent = 0;
  double crossAxisExtent = 0;
};

struct SliverGridLayout {
  int crossAxisCount = 1;
  // Distance from one row (column) to the next, spacing included.
  double mainAxisStride = 0;
  double crossAxisStride = 0;
  double childMainAxisExtent = 0;
  double childCrossAxisExtent = 0;

  // The first child that reaches past `scrollOffset`, and the last one that
  // starts before it.
  int minChildIndexForScrollOffset(double scrollOffset) const;
  int maxChildIndexForScrollOffset(double scrollOffset) const;
  SliverGridGeometry geometryForChildIndex(int index) const;
  // The grid's extent along the axis for `childCount` children.
  double computeMaxScrollOffset(int childCount) const;
};

struct SliverGridDelegate {
  // Either a fixed number of columns, or as many as keep each at most
  // maxCrossAxisExtent wide.
  std::optional<int> crossAxisCount = {};
  std::optional<double> maxCrossAxisExtent = {};
  double mainAxisSpacing = 0;
  double crossAxisSpacing = 0;
  // Cross extent over main extent of each child.
  double childAspectRatio = 1;
  // Overrides the aspect ratio with a fixed main extent.
  std::optional<double> mainAxisExtent = {};

  SliverGridLayout layout(const SliverConstraints& constraints) const;
  bool operator==(const SliverGridDelegate&) const = default;
};

}  // namespace ui
