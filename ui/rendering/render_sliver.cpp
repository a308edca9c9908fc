/*
 * Holds the arithmetic every sliver shares. Two helpers intersect a span in scroll space with the
 * painted window or the cache window of the constraints. Layout records the constraints before
 * handing off to runLayout. Box children are placed inside the painted rect for hit testing and
 * for paint transforms, and reversed axes are mirrored against paintExtent.
 */
#include "ui/rendering/render_sliver.h"

#include "ui/rendering/hit_test.h"

#include <algorithm>

namespace ui {

// Overlap of the span with the painted window [scrollOffset, scrollOffset + remainingPaintExtent],
// never below zero; e.g. scrollOffset 100, remainingPaintExtent 300 and a span 0..250 give
// min(250, 400) − max(0, 100) = 150.
double sliverPaintExtentOf(const SliverConstraints& c, double from, double to) {
  const double a = c.scrollOffset;
  const double b = c.scrollOffset + c.remainingPaintExtent;
  return std::max(0.0, std::min(to, b) - std::max(from, a));
}

// Same as the paint helper, but the window is shifted by cacheOrigin from scrollOffset and runs
// for remainingCacheExtent.
double sliverCacheExtentOf(const SliverConstraints& c, double from, double to) {
  const double a = c.scrollOffset + c.cacheOrigin;
  const double b = a + c.remainingCacheExtent;
  return std::max(0.0, std::min(to, b) - std::max(from, a));
}

void RenderSliver::layout(const SliverConstraints& constraints, bool parentUsesSize) {
  // The first layout always reports changed constraints, since until then the stored ones are only
  // defaults.
  const bool changed = !hasGeometry_ || !(constraints == constraints_);
  constraints_ = constraints;
  hasGeometry_ = true;
  runLayout(false, changed, parentUsesSize);
}

Rect RenderSliver::paintBounds() const {
  return Rect::fromOffsetSize({},
                              sizeAlong(constraints_.axis(), geometry_.paintExtent, constraints_.crossAxisExtent));
}

bool RenderSliver::hitTest(HitTestResult& result, Offset position) {
  const Rect area = paintBounds();
  if (!area.contains(position)) return false;
  // The sliver itself enters the result only after one of its children was hit; a hit on empty
  // painted area returns false.
  if (hitTestChildren(result, position)) {
    result.add(*this, position);
    return true;
  }
  return false;
}

Offset RenderSliver::boxChildOffset(const RenderBox& child) const {
  const double main = childMainAxisPosition(child);
  const double cross = childCrossAxisPosition(child);
  const double extent = mainExtent(child.size(), constraints_.axis());
  switch (constraints_.axisDirection) {
    case AxisDirection::down: return {cross, main};
    case AxisDirection::right: return {main, cross};
    // Reversed axes measure from the trailing edge: with paintExtent 300, main 20 and a child
    // extent of 50, the child starts at 300 − 20 − 50 = 230.
    case AxisDirection::up: return {cross, geometry_.paintExtent - main - extent};
    case AxisDirection::left: return {geometry_.paintExtent - main - extent, cross};
  }
  return {};
}

void RenderSliver::applyPaintTransform(const RenderObject& child, Matrix4& transform) const {
  const auto* box = dynamic_cast<const RenderBox*>(&child);
  if (!box) return;
  const Offset o = boxChildOffset(*box);
  transform = transform * Matrix4::translation(o.dx, o.dy);
}

}  // namespace ui
