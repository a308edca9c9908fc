/*
 * Narrows the grid to a single column whose stride and child extent are one item extent. When a
 * prototype child is set, that extent is taken from it instead. The prototype is adopted and
 * visited like the other children but is never placed as an item.
 */
#include "ui/rendering/render_sliver_fixed_extent_list.h"

#include <algorithm>

namespace ui {

RenderSliverFixedExtentList::~RenderSliverFixedExtentList() = default;

void RenderSliverFixedExtentList::setItemExtent(double extent) {
  if (extent == itemExtent_) return;
  itemExtent_ = extent;
  markNeedsLayout();
}

void RenderSliverFixedExtentList::setPrototype(RenderBox* prototype) {
  if (prototype == prototype_) return;
  if (prototype_) dropChild(*prototype_);
  prototype_ = prototype;
  if (prototype_) adoptChild(*prototype_);
}

void RenderSliverFixedExtentList::visitChildren(const std::function<void(RenderObject&)>& visitor) const {
  RenderSliverGrid::visitChildren(visitor);
  if (prototype_) visitor(*prototype_);
}

SliverGridLayout RenderSliverFixedExtentList::gridLayout(const SliverConstraints& c) {
  double extent = itemExtent_;
  if (prototype_) {
    // At every grid layout the prototype is laid out under the sliver's box constraints, and its
    // main-axis size replaces itemExtent.
    prototype_->layout(c.asBoxConstraints(), true);
    extent = mainExtent(prototype_->size(), c.axis());
  }
  // A negative extent, given or measured, becomes zero.
  extent = std::max(0.0, extent);
  return {.crossAxisCount = 1,
          .mainAxisStride = extent,
          .crossAxisStride = 0,
          .childMainAxisExtent = extent,
          .childCrossAxisExtent = c.crossAxisExtent};
}

}  // namespace ui
