/*
 * Builds the child's constraints from the optional limits, falling back to each incoming bound.
 * The box itself is sized by its parent, so its size is known before the child is laid out and
 * aligned inside it.
 */
#include "ui/rendering/render_constrained_overflow_box.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderConstrainedOverflowBox::setLimits(Limits limits, Alignment alignment) {
  // Equal limits lay out (and so repaint) nothing.
  if (limits == limits_ && alignment == alignment_) return;
  limits_ = limits;
  alignment_ = alignment;
  markNeedsLayout();
}

void RenderConstrainedOverflowBox::performLayout() {
  const BoxConstraints& in = constraints();
  // Each unset limit keeps the matching incoming bound, so unset limits pass the parent's
  // constraints through unchanged.
  const BoxConstraints c{limits_.minWidth.value_or(in.minWidth), limits_.maxWidth.value_or(in.maxWidth),
                         limits_.minHeight.value_or(in.minHeight), limits_.maxHeight.value_or(in.maxHeight)};
  if (RenderBox* ch = child()) {
    ch->layout(c, true);
    // size() is already set by performResize, so the child can be aligned inside it, even when the
    // child is larger.
    setChildOffset(*ch, alignment_.alongOffset(size(), ch->size()));
  }
}

}  // namespace ui
