#include "ui/rendering/render_custom_paint.h"

#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderCustomPaint::setPainters(PaintFn painter, PaintFn foregroundPainter, Size preferredSize) {
  painter_ = std::move(painter);
  foreground_ = std::move(foregroundPainter);
  if (!(preferredSize == preferred_)) {
    preferred_ = preferredSize;
    markNeedsLayout();
  }
  // A new painter object means new drawing: repaint on every rebuild.
  markNeedsPaint();
}

void RenderCustomPaint::performLayout() {
  if (RenderBox* ch = child()) {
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
    fn(p, size());
    p.restore();
  };
  run(painter_);
  RenderSingleChildBox::paint(context, offset);
  run(foreground_);
}

}  // namespace ui
