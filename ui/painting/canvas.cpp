/*
 * Wraps a QPainter in a save stack whose entries either mirror a plain QPainter save or own an
 * offscreen layer. saveLayer switches current_ to the layer's own painter. From then on every
 * draw, transform and clip call goes there until the matching restore switches back to the parent
 * painter and composites the layer with the stored paint's effect. Draw calls build a QPainterPath
 * and hand it, with the Paint, to paintShape on the current painter. Saves are undone in reverse
 * order, and the destructor unwinds whatever is left.
 */
#include "ui/painting/canvas.h"

#include "ui/painting/clip.h"
#include "ui/painting/layer_compositor.h"
#include "ui/painting/shape_painter.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

QPainterPath rectPath(const QRectF& r) {
  QPainterPath p;
  // Normalising lets rectangles with a negative width or height still cover their area.
  p.addRect(r.normalized());
  return p;
}

}  // namespace

ElevationShadow elevationShadow(double e) {
  // Negative elevations act as zero; at elevation 8 the ambient sigma is 2, the key sigma is 4 and
  // the key shadow sits 4 units lower.
  e = std::max(0.0, e);
  // Tuned to read like material elevation: a soft ambient shadow all round
  // and a key shadow cast downwards that spreads as the surface rises.
  return {.ambientSigma = e * 0.25,
          .ambientAlpha = 0.12,
          .spotSigma = e * 0.5,
          .spotAlpha = 0.25,
          .spotOffsetY = e * 0.5};
}

Canvas::Canvas(QPainter& painter) : current_(&painter) {}

// Unwinding here composites any layers still open into the painter the canvas was given.
Canvas::~Canvas() { restoreToCount(1); }

void Canvas::save() {
  current_->save();
  // The empty entry keeps saveCount in step with the painter's own save depth.
  saves_.push_back({});
}

void Canvas::saveLayer(const QRectF* bounds, const Paint& paint) {
  LayerEffect effect{.opacity = paint.color.alphaF(),
                     .blendMode = paint.blendMode,
                     .colorFilter = paint.colorFilter,
                     .imageFilter = paint.imageFilter};
  // Without bounds, the layer covers the current clip in local coordinates; effectOutset lets it
  // grow for effects that reach past the drawn area.
  const QRectF area = bounds ? *bounds : localClipBounds();
  SaveEntry entry;
  entry.layer = std::make_unique<OffscreenLayer>(*current_, area, effectOutset(*current_, effect));
  entry.paint = paint;
  entry.parent = current_;
  // The parent's state is saved before drawing moves to the layer, so restore can return the
  // parent to its state at the time of saveLayer.
  current_->save();
  current_ = &entry.layer->painter();
  saves_.push_back(std::move(entry));
}

void Canvas::restore() {
  if (saves_.empty()) return;
  SaveEntry entry = std::move(saves_.back());
  saves_.pop_back();
  if (entry.layer) {
    current_ = entry.parent;
    // The parent is restored before compositing, so the layer lands under the transform and clip
    // in force when saveLayer was called; the layer is destroyed when entry leaves scope.
    current_->restore();
    const Paint& p = entry.paint;
    compositeLayer(*entry.layer, {.opacity = p.color.alphaF(),
                                  .blendMode = p.blendMode,
                                  .colorFilter = p.colorFilter,
                                  .imageFilter = p.imageFilter});
  } else {
    current_->restore();
  }
}

void Canvas::restoreToCount(int count) {
  while (saveCount() > std::max(1, count)) restore();
}

void Canvas::translate(double dx, double dy) { current_->translate(dx, dy); }
void Canvas::scale(double sx, double sy) { current_->scale(sx, sy); }
// QPainter rotates in degrees, so the radians are converted.
void Canvas::rotate(double radians) { current_->rotate(radians * 180 / std::numbers::pi); }
void Canvas::skew(double sx, double sy) { current_->shear(sy, sx); }
// The matrix is combined with the current transform rather than replacing it.
void Canvas::transform(const QTransform& matrix) { current_->setWorldTransform(matrix, true); }
QTransform Canvas::currentTransform() const { return current_->worldTransform(); }

void Canvas::clipRect(const QRectF& rect, ClipOp op, bool antiAlias) {
  QPainterPath path = rectPath(rect);
  if (op == ClipOp::difference) {
    // The difference is taken from a rectangle that covers both the clip and rect, padded by one
    // unit, so intersecting with it removes exactly rect.
    QPainterPath all = rectPath(localClipBounds().united(rect.normalized()).adjusted(-1, -1, 1, 1));
    path = all.subtracted(path);
  }
  clipPath(Path(path), antiAlias);
}

void Canvas::clipRRect(const QRectF& rect, const CornerRadii& radii, bool antiAlias) {
  Path p;
  p.addRoundedRect(rect, radii);
  clipPath(p, antiAlias);
}

void Canvas::clipPath(const Path& path, bool antiAlias) { clipToPath(*current_, path.qt(), antiAlias); }

QRectF Canvas::localClipBounds() const {
  // Unclipped, the bounds are the device's pixels mapped back through the inverse pixel transform:
  // an image device uses its own rect, any other device uses a fixed box, and a non-invertible
  // transform gives an empty rect.
  if (current_->hasClipping()) return current_->clipBoundingRect();
  bool invertible = true;
  const QTransform inverse = pixelTransform(*current_).inverted(&invertible);
  const QPaintDevice* d = current_->device();
  // A recording device has no edges: the box offscreen work is limited to.
  QRectF pixels(-512, -512, 4608, 4608);
  if (d && d->devType() == QInternal::Image) pixels = static_cast<const QImage*>(d)->rect();
  return invertible ? inverse.mapRect(pixels) : QRectF();
}

void Canvas::drawColor(QColor color, BlendMode mode) {
  Paint p;
  p.color = color;
  p.blendMode = mode;
  drawPaint(p);
}

void Canvas::drawPaint(const Paint& paint) {
  Paint fill = paint;
  fill.style = PaintingStyle::fill;
  // The fill is forced to fill style and padded one unit past the clip bounds, so the clipped area
  // is covered edge to edge whatever style the paint had.
  paintShape(*current_, rectPath(localClipBounds().adjusted(-1, -1, 1, 1)), fill);
}

void Canvas::drawLine(QPointF p1, QPointF p2, const Paint& paint) {
  QPainterPath p;
  p.moveTo(p1);
  p.lineTo(p2);
  paintShape(*current_, p, paint, ShapeMode::alwaysStroke);
}

void Canvas::drawRect(const QRectF& rect, const Paint& paint) { paintShape(*current_, rectPath(rect), paint); }

void Canvas::drawRRect(const QRectF& rect, const CornerRadii& radii, const Paint& paint) {
  Path p;
  p.addRoundedRect(rect, radii);
  paintShape(*current_, p.qt(), paint);
}

void Canvas::drawDRRect(const QRectF& outer, const CornerRadii& outerRadii, const QRectF& inner,
                        const CornerRadii& innerRadii, const Paint& paint) {
  Path p;
  p.addRoundedRect(outer, outerRadii);
  p.addRoundedRect(inner, innerRadii);
  // Even-odd filling makes the inner rounded rectangle a hole.
  p.setFillType(PathFillType::evenOdd);
  paintShape(*current_, p.qt(), paint);
}

void Canvas::drawOval(const QRectF& rect, const Paint& paint) {
  Path p;
  p.addOval(rect);
  paintShape(*current_, p.qt(), paint);
}

void Canvas::drawCircle(QPointF center, double radius, const Paint& paint) {
  drawOval(QRectF(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius), paint);
}

void Canvas::drawArc(const QRectF& oval, double startAngle, double sweepAngle, bool useCenter, const Paint& paint) {
  Path p;
  if (useCenter) {
    // Starting at the centre and closing back to it turns the arc into a pie slice.
    p.moveTo(oval.center());
    p.arcTo(oval, startAngle, sweepAngle, false);
    p.close();
  } else {
    p.addArc(oval, startAngle, sweepAngle);
  }
  paintShape(*current_, p.qt(), paint);
}

void Canvas::drawPath(const Path& path, const Paint& paint) { paintShape(*current_, path.qt(), paint); }

void Canvas::drawPoints(PointMode mode, std::span<const QPointF> points, const Paint& paint) {
  if (points.empty()) return;
  if (mode == PointMode::points) {
    // A dot is the stroke width across (a hairline dot is one device pixel).
    const double scale = std::sqrt(std::fabs(pixelTransform(*current_).determinant()));
    // Hairline example: under a pixel transform that scales by 2, the determinant is 4 and scale
    // is 2, so the dot is 0.5 units, one device pixel.
    const double w = paint.strokeWidth > 0 ? paint.strokeWidth : (scale > 0 ? 1 / scale : 1);
    QPainterPath dots;
    for (QPointF pt : points) {
      const QRectF r(pt.x() - w / 2, pt.y() - w / 2, w, w);
      if (paint.strokeCap == StrokeCap::round) dots.addEllipse(r);
      else dots.addRect(r);
    }
    // Winding fill keeps overlapping dots from cancelling each other out.
    dots.setFillRule(Qt::WindingFill);
    paintShape(*current_, dots, paint, ShapeMode::alwaysFill);
    return;
  }
  QPainterPath p;
  if (mode == PointMode::lines) {
    // An odd last point has no partner and is skipped.
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
      p.moveTo(points[i]);
      p.lineTo(points[i + 1]);
    }
  } else {
    p.moveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) p.lineTo(points[i]);
  }
  paintShape(*current_, p, paint, ShapeMode::alwaysStroke);
}

void Canvas::drawImage(const QImage& image, QPointF topLeft, const Paint& paint) {
  if (image.isNull()) return;
  // The device-independent size draws a high-resolution image at its logical size.
  const QSizeF size = image.deviceIndependentSize();
  paintImage(*current_, image, QRectF(image.rect()), QRectF(topLeft, size), paint);
}

void Canvas::drawImageRect(const QImage& image, const QRectF& source, const QRectF& target, const Paint& paint) {
  paintImage(*current_, image, source, target, paint);
}

void Canvas::drawShadow(const Path& path, QColor color, double elevation, bool transparentOccluder) {
  // The occluder is drawn by the caller; an opaque one hides the shadow under
  // it anyway, so both cases draw the whole shadow.
  (void)transparentOccluder;
  // Nothing is drawn for a non-positive elevation, a fully transparent colour or an empty path.
  if (elevation <= 0 || color.alpha() == 0 || path.isEmpty()) return;
  const ElevationShadow s = elevationShadow(elevation);
  auto layer = [&](double alpha, double sigma, double dy) {
    Paint p;
    QColor c = color;
    // Each pass scales the colour's own alpha by that pass's factor, 0.12 for the ambient pass and
    // 0.25 for the key pass.
    c.setAlphaF(float(color.alphaF() * alpha));
    p.color = c;
    p.maskFilter = MaskFilter{BlurStyle::normal, sigma};
    paintShape(*current_, path.qt().translated(0, dy), p, ShapeMode::alwaysFill);
  };
  layer(s.ambientAlpha, s.ambientSigma, 0);
  // The ambient pass is drawn first, and the key pass, shifted down, is drawn over it.
  layer(s.spotAlpha, s.spotSigma, s.spotOffsetY);
}

}  // namespace ui
