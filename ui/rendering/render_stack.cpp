/*
 * Lays out a stack in which the non-positioned children set the stack's size, and the positioned
 * children are then fitted inside it from the edges in their StackParentData. Alignment places
 * every child that has no explicit edge. performLayout records whether any child extends past the
 * stack in overflow_, and paint reads it to decide whether to clip. setConfig relayouts only for
 * fields that affect layout. The intrinsic sizes ignore positioned children, as the layout does
 * when sizing.
 */
#include "ui/rendering/render_stack.h"

#include "ui/rendering/painting_context.h"

namespace ui {

namespace {
// Relies on setupParentData having installed StackParentData on every child.
StackParentData& stackData(const RenderBox& child) { return parentDataOf<StackParentData>(child); }
}  // namespace

// Alignment, text direction and fit change layout; the only remaining field, clipBehavior, needs
// just a repaint.
void RenderStack::setConfig(const Config& config) {
  if (config == config_) return;
  const bool layoutChange = !(config.alignment == config_.alignment) ||
                            config.textDirection != config_.textDirection || config.fit != config_.fit;
  config_ = config;
  if (layoutChange) markNeedsLayout();
  else markNeedsPaint();
}

void RenderStack::setupParentData(RenderObject& child) {
  // Existing StackParentData is kept, so a child's position fields survive being re-adopted.
  if (!dynamic_cast<StackParentData*>(child.parentData())) child.setParentData(std::make_unique<StackParentData>());
}

// 1. Non-positioned children under constraints chosen by `fit`; the stack
// takes the largest of them (or the biggest size when there are none).
// 2. Positioned children from their edges. 3. Alignment of the others.
void RenderStack::performLayout() {
  const BoxConstraints& c = constraints();
  // loose lets children shrink to zero, expand forces each one to the largest allowed size, and
  // passthrough hands on the incoming constraints unchanged.
  const BoxConstraints nonPositioned = config_.fit == StackFit::loose    ? c.loosen()
                                       : config_.fit == StackFit::expand ? BoxConstraints::tight(c.biggest())
                                                                         : c;
  bool hasNonPositioned = false;
  // Starting from the minimums means the stack never reports less than its constraints require.
  double width = c.minWidth, height = c.minHeight;
  forEachChild([&](RenderBox& child) {
    if (stackData(child).isPositioned()) return;
    hasNonPositioned = true;
    child.layout(nonPositioned, true);
    width = std::max(width, child.size().width);
    height = std::max(height, child.size().height);
  });
  if (hasNonPositioned) {
    setSize(c.constrain({width, height}));
  } else {
    // With only positioned children there is nothing to size from, so the stack takes the largest
    // size allowed.
    setSize(c.biggest());
  }
  const Size own = size();
  const Alignment alignment = config_.alignment.resolve(config_.textDirection);
  // Reset on every layout; any child set below may turn it on again.
  overflow_ = false;
  forEachChild([&](RenderBox& child) {
    const StackParentData& d = stackData(child);
    if (!d.isPositioned()) {
      setChildOffset(child, alignment.alongOffset(own, child.size()));
    } else {
      BoxConstraints cc;
      // A child with both left and right gets a width equal to the gap between them, and this
      // overrides width. For example, own width 300 with left 20 and right 30 gives 250; a
      // negative gap clamps to 0.
      if (d.left && d.right) cc = cc.tighten(std::max(0.0, own.width - *d.right - *d.left));
      else if (d.width) cc = cc.tighten(*d.width);
      if (d.top && d.bottom) cc = cc.tighten(std::nullopt, std::max(0.0, own.height - *d.bottom - *d.top));
      else if (d.height) cc = cc.tighten(std::nullopt, *d.height);
      child.layout(cc, true);
      const Size cs = child.size();
      const Offset aligned = alignment.alongOffset(own, cs);
      // left wins over right. right is measured back from the stack's right edge: own width 300,
      // right 30 and child width 100 give x = 170. With neither, the child falls back to the
      // alignment offset.
      const double x = d.left ? *d.left : d.right ? own.width - *d.right - cs.width : aligned.dx;
      const double y = d.top ? *d.top : d.bottom ? own.height - *d.bottom - cs.height : aligned.dy;
      setChildOffset(child, {x, y});
    }
    const Offset o = childOffset(child);
    // Checks all four sides, so a child that sticks out on any one of them counts as overflow.
    if (o.dx < 0 || o.dy < 0 || o.dx + child.size().width > own.width || o.dy + child.size().height > own.height)
      overflow_ = true;
  });
}

void RenderStack::paint(PaintingContext& context, Offset offset) {
  // A clip layer is pushed only when something actually sticks out and clipping is enabled.
  if (overflow_ && config_.clipBehavior != Clip::none) {
    context.pushClipRect(
        needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
        [this](PaintingContext& c, Offset o) { defaultPaint(c, o); }, config_.clipBehavior);
  } else {
    defaultPaint(context, offset);
  }
}

template <typename Fn>
double RenderStack::maxOverNonPositioned(Fn&& fn) {
  // Without any non-positioned children the result is 0.
  double best = 0;
  forEachChild([&](RenderBox& child) {
    if (!stackData(child).isPositioned()) best = std::max(best, fn(child));
  });
  return best;
}

double RenderStack::computeMinIntrinsicWidth(double h) {
  return maxOverNonPositioned([h](RenderBox& c) { return c.getMinIntrinsicWidth(h); });
}
double RenderStack::computeMaxIntrinsicWidth(double h) {
  return maxOverNonPositioned([h](RenderBox& c) { return c.getMaxIntrinsicWidth(h); });
}
double RenderStack::computeMinIntrinsicHeight(double w) {
  return maxOverNonPositioned([w](RenderBox& c) { return c.getMinIntrinsicHeight(w); });
}
double RenderStack::computeMaxIntrinsicHeight(double w) {
  return maxOverNonPositioned([w](RenderBox& c) { return c.getMaxIntrinsicHeight(w); });
}

}  // namespace ui
