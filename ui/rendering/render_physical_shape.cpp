/*
 * Paints a shape in three layers: its elevation shadow, a fill in the configured colour, then the
 * child inside a clip of the same shape pushed through the painting context. The shape is the
 * configured function of the current size, or the box rectangle when none is set, and is rebuilt
 * for each paint and each hit test.
 */
#include "ui/rendering/render_physical_shape.h"

#include "ui/painting/canvas.h"
#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <QPainter>

#include <cmath>

namespace ui {

void paintElevationShadow(QPainter& painter, const QPainterPath& path, Color shadowColor, double elevation) {
  // Zero or negative elevation, or a transparent shadow colour, draws no shadow.
  if (elevation <= 0 || shadowColor.isTransparent()) return;
  Canvas canvas(painter);
  canvas.drawShadow(Path(path), shadowColor.toQColor(), elevation, false);
}

void RenderPhysicalShape::setConfig(Config config) {
  // Every call repaints; layout is left alone.
  config_ = std::move(config);
  markNeedsPaint();
}

QPainterPath RenderPhysicalShape::shapePath() const {
  if (config_.shape) return config_.shape(size());
  QPainterPath p;
  p.addRect(Rect::fromOffsetSize({}, size()).toQRectF());
  return p;
}

void RenderPhysicalShape::paint(PaintingContext& context, Offset offset) {
  // The shape may be costly to build (rounded corners): once per paint.
  const QPainterPath shape = shapePath();
  // The shifted path is for shadow and fill; pushClipPath gets the unshifted shape and the offset
  // separately.
  const QPainterPath path = shape.translated(offset.dx, offset.dy);
  QPainter& p = context.canvas();
  paintElevationShadow(p, path, config_.shadowColor, config_.elevation);
  if (!config_.color.isTransparent()) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(config_.color.toQColor());
    p.drawPath(path);
    p.restore();
  }
  RenderBox* ch = child();
  if (!ch) return;
  auto paintChild = [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); };
  context.pushClipPath(needsCompositing(), offset, shape, paintChild, config_.clipBehavior);
}

bool RenderPhysicalShape::hitTestSelf(Offset position) { return shapePath().contains(position.toQPointF()); }

bool RenderPhysicalShape::hitTestChildren(HitTestResult& result, Offset position) {
  // With clipping on, a point outside the shape cannot reach the child, even where the child
  // extends past the shape.
  if (config_.clipBehavior != Clip::none && !shapePath().contains(position.toQPointF())) return false;
  return RenderSingleChildBox::hitTestChildren(result, position);
}

}  // namespace ui
