/*
 * Draws through caller-supplied paint functions behind and in front of the child, each with a
 * QPainter translated to this box. The box takes the child's size or, without a child, its
 * preferred size clamped to the constraints. setPainters relayouts only when the preferred size
 * changes and repaints unless the repaint key allows skipping.
 */
#include "ui/rendering/render_custom_paint.h"

#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderCustomPaint::setPainters(PaintFn painter, PaintFn foregroundPainter, Size preferredSize,
                                    Key repaintKey) {
  // Whether a painter is there at all changes hit testing and drawing.
  const bool sameKinds = bool(painter) == bool(painter_) && bool(foregroundPainter) == bool(foreground_);
  // A null key never counts as the same, so keyless painters always repaint.
  const bool same = sameKinds && !repaintKey.isNull() && repaintKey == repaintKey_;
  painter_ = std::move(painter);
  foreground_ = std::move(foregroundPainter);
  repaintKey_ = std::move(repaintKey);
  if (!(preferredSize == preferred_)) {
    preferred_ = preferredSize;
    markNeedsLayout();
  }
  // Otherwise a new painter object means new drawing.
  if (!same) markNeedsPaint();
}

void RenderCustomPaint::performLayout() {
  if (RenderBox* ch = child()) {
    // The child gets the incoming constraints unchanged and the box takes its size.
    ch->layout(constraints(), true);
    setChildOffset(*ch, {});
    setSize(ch->size());
  } else {
    setSize(constraints().constrain(preferred_));
  }
}

void RenderCustomPaint::paint(PaintingContext& context, Offset offset) {
  auto run = [&](const PaintFn& fn) {
    if (!fn) return;
    QPainter& p = context.canvas();
    p.save();
    p.translate(offset.dx, offset.dy);
    // The painter draws from (0,0) to size(); save and restore stop its state changes leaking into
    // the child or later drawing.
    fn(p, size());
    p.restore();
  };
  run(painter_);
  RenderSingleChildBox::paint(context, offset);
  run(foreground_);
}

}  // namespace ui
