/*
 * Lays out one sliver child inside padding that scrolls with it. performLayout maps the EdgeInsets
 * to leading, trailing and cross-axis amounts for the current axis direction. It shrinks the
 * child's constraints by the part of the leading padding that is in view, lays the child out, then
 * adds the padding back into every extent of its own geometry. The child position it stores in
 * childOffset_ is then read by paint, applyPaintTransform and hitTestChildren, so those are only
 * meaningful after a layout.
 */
#include "ui/rendering/render_sliver_padding.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <algorithm>

namespace ui {

RenderSliverPadding::~RenderSliverPadding() = default;

// Equal padding returns early so that re-applying the same value does not schedule a layout.
void RenderSliverPadding::setPadding(const EdgeInsets& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  markNeedsLayout();
}

// Passing the current child again is a no-op, so it is not dropped and re-adopted; the old child
// is detached before the new one is attached.
void RenderSliverPadding::setChild(RenderSliver* child) {
  if (child == child_) return;
  if (child_) dropChild(*child_);
  child_ = child;
  if (child_) adoptChild(*child_);
}

void RenderSliverPadding::visitChildren(const std::function<void(RenderObject&)>& visitor) const {
  if (child_) visitor(*child_);
}

void RenderSliverPadding::performLayout() {
  const SliverConstraints& c = constraints();
  // Padding before and after in the direction the content grows.
  double before = 0, after = 0, crossBefore = 0, crossAfter = 0;
  // Leading padding is the inset on the side where content starts. For example, with
  // AxisDirection::up the content grows upward, so the bottom inset comes first and the top inset
  // last.
  switch (c.axisDirection) {
    case AxisDirection::down: before = padding_.top, after = padding_.bottom; break;
    case AxisDirection::up: before = padding_.bottom, after = padding_.top; break;
    case AxisDirection::right: before = padding_.left, after = padding_.right; break;
    case AxisDirection::left: before = padding_.right, after = padding_.left; break;
  }
  // The cross-axis insets depend only on the axis, not on whether it is reversed.
  if (c.axis() == Axis::vertical) crossBefore = padding_.left, crossAfter = padding_.right;
  else crossBefore = padding_.top, crossAfter = padding_.bottom;
  const double mainPadding = before + after;
  // Only the visible or cached part of the leading padding takes space from the child's budget,
  // which is why these two are computed before the child's constraints.
  const double beforePaint = sliverPaintExtentOf(c, 0, before);
  const double beforeCache = sliverCacheExtentOf(c, 0, before);
  // With no child the sliver is pure padding: its scroll extent and max paint extent both equal
  // the main-axis padding.
  if (!child_) {
    SliverGeometry g;
    g.scrollExtent = mainPadding;
    g.paintExtent = std::min(sliverPaintExtentOf(c, 0, mainPadding), c.remainingPaintExtent);
    g.maxPaintExtent = mainPadding;
    g.cacheExtent = sliverCacheExtentOf(c, 0, mainPadding);
    setGeometry(g);
    return;
  }
  // The child's scroll offset counts from its own start. With before = 20: a scrollOffset of 15
  // gives 0, because the padding is still partly visible, and a scrollOffset of 50 gives 30.
  const double childScroll = std::max(0.0, c.scrollOffset - before);
  // The child sees preceding extent grown by the leading padding. Its paint and cache budgets lose
  // what the leading padding used, and its cross extent loses both cross insets, clamped at zero.
  // Its cacheOrigin may not reach further back than its own start.
  child_->layout({.axisDirection = c.axisDirection,
                  .userScrollDirection = c.userScrollDirection,
                  .scrollOffset = childScroll,
                  .precedingScrollExtent = c.precedingScrollExtent + before,
                  .remainingPaintExtent = std::max(0.0, c.remainingPaintExtent - beforePaint),
                  .crossAxisExtent = std::max(0.0, c.crossAxisExtent - crossBefore - crossAfter),
                  .viewportMainAxisExtent = c.viewportMainAxisExtent,
                  .cacheOrigin = std::max(c.cacheOrigin, -childScroll),
                  .remainingCacheExtent = std::max(0.0, c.remainingCacheExtent - beforeCache)},
                 true);
  const SliverGeometry& cg = child_->geometry();
  // A child's scroll-offset correction is passed up unchanged so the parent can adjust and lay out
  // again; the rest of this layout, including childOffset_, is skipped.
  if (cg.scrollOffsetCorrection != 0) {
    setGeometry({.scrollOffsetCorrection = cg.scrollOffsetCorrection});
    return;
  }
  // The trailing padding occupies the scroll range from before + child scroll extent up to the
  // total extent, so its visible and cached parts are measured over that range.
  const double afterPaint = sliverPaintExtentOf(c, before + cg.scrollExtent, mainPadding + cg.scrollExtent);
  const double afterCache = sliverCacheExtentOf(c, before + cg.scrollExtent, mainPadding + cg.scrollExtent);
  SliverGeometry g;
  g.scrollExtent = mainPadding + cg.scrollExtent;
  g.paintExtent = std::min(beforePaint + cg.paintExtent + afterPaint, c.remainingPaintExtent);
  // Layout extent uses the child's effective layout extent and is capped at the paint extent just
  // computed.
  g.layoutExtent = std::min(beforePaint + cg.effectiveLayoutExtent() + afterPaint, g.paintExtent);
  g.maxPaintExtent = cg.maxPaintExtent + mainPadding;
  g.cacheExtent = std::min(beforeCache + cg.cacheExtent + afterCache, c.remainingCacheExtent);
  g.hasVisualOverflow = cg.hasVisualOverflow;
  setGeometry(g);
  // The child paints right after the visible part of the leading padding.
  const double childMain = isReversed(c.axisDirection) ? g.paintExtent - beforePaint - cg.paintExtent : beforePaint;
  childOffset_ = offsetAlong(c.axis(), childMain, crossBefore);
}

void RenderSliverPadding::paint(PaintingContext& context, Offset offset) {
  // A child whose geometry is not visible is skipped.
  if (child_ && child_->geometry().visible()) context.paintChild(*child_, offset + childOffset_);
}

// There is only one child, so the argument is not needed; the translation is the same offset that
// paint uses.
void RenderSliverPadding::applyPaintTransform(const RenderObject&, Matrix4& transform) const {
  transform = transform * Matrix4::translation(childOffset_.dx, childOffset_.dy);
}

// The hit position is shifted by the same childOffset_ used in paint, and an invisible child is
// never hit.
bool RenderSliverPadding::hitTestChildren(HitTestResult& result, Offset position) {
  if (!child_ || !child_->geometry().visible()) return false;
  RenderSliver* child = child_;
  return result.addWithPaintOffset(childOffset_, position,
                                   [child](HitTestResult& r, Offset p) { return child->hitTest(r, p); });
}

}  // namespace ui
