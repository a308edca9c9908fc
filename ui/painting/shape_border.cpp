#include "ui/painting/shape_border.h"

#include "ui/painting/path.h"
#include "ui/painting/shape_painter.h"

#include <QPainter>
#include <algorithm>

namespace ui {
namespace {

CornerRadii cornersOf(const RRect& r) {
  auto s = [](Radius x) { return QSizeF(std::max(0.0, x.x), std::max(0.0, x.y)); };
  return {s(r.tl), s(r.tr), s(r.br), s(r.bl)};
}

Paint sidePaint(const BorderSide& side, PaintingStyle style) {
  Paint p;
  p.color = side.color.toQColor();
  p.style = style;
  p.strokeWidth = side.width;
  return p;
}

Rect circleRect(const Rect& rect, double eccentricity) {
  const Rect circle = Rect::fromCircle(rect.center(), rect.shortestSide() / 2);
  return Rect::lerp(circle, rect, std::clamp(eccentricity, 0.0, 1.0));
}

// Corners cut on the diagonal, never past the middle of a side.
QPainterPath beveledPath(const RRect& r) {
  const Rect& b = r.rect;
  const Offset c = b.center();
  auto rx = [](Radius x) { return std::max(0.0, x.x); };
  auto ry = [](Radius x) { return std::max(0.0, x.y); };
  const QPointF v[] = {
      {b.left, std::min(c.dy, b.top + ry(r.tl))},     {std::min(c.dx, b.left + rx(r.tl)), b.top},
      {std::max(c.dx, b.right - rx(r.tr)), b.top},    {b.right, std::min(c.dy, b.top + ry(r.tr))},
      {b.right, std::max(c.dy, b.bottom - ry(r.br))}, {std::max(c.dx, b.right - rx(r.br)), b.bottom},
      {std::min(c.dx, b.left + rx(r.bl)), b.bottom},  {b.left, std::max(c.dy, b.bottom - ry(r.bl))},
  };
  QPainterPath p;
  p.addPolygon(QPolygonF(std::begin(v), std::end(v)));
  p.closeSubpath();
  return p;
}

// A rectangle whose corners ease into the sides (curvature continuous),
// radii limited to the shorter side.
QPainterPath continuousPath(const RRect& r) {
  const Rect& b = r.rect;
  const double limit = b.shortestSide();
  auto clamp = [&](double v) { return std::clamp(v, 0.0, limit); };
  const double tlx = clamp(r.tl.x), tly = clamp(r.tl.y), trx = clamp(r.tr.x), try_ = clamp(r.tr.y);
  const double brx = clamp(r.br.x), bry = clamp(r.br.y), blx = clamp(r.bl.x), bly = clamp(r.bl.y);
  QPainterPath p;
  p.moveTo(b.left, b.top + tly);
  p.cubicTo(b.left, b.top, b.left, b.top, b.left + tlx, b.top);
  p.lineTo(b.right - trx, b.top);
  p.cubicTo(b.right, b.top, b.right, b.top, b.right, b.top + try_);
  p.lineTo(b.right, b.bottom - bry);
  p.cubicTo(b.right, b.bottom, b.right, b.bottom, b.right - brx, b.bottom);
  p.lineTo(b.left + blx, b.bottom);
  p.cubicTo(b.left, b.bottom, b.left, b.bottom, b.left, b.bottom - bly);
  p.closeSubpath();
  return p;
}

}  // namespace

EdgeInsets ShapeBorder::dimensions() const { return EdgeInsets::all(side.isNone() ? 0 : side.strokeInset()); }

QPainterPath ShapeBorder::outerPath(const Rect& rect, TextDirection direction) const {
  const RRect rr = borderRadius.resolve(direction).toRRect(rect);
  switch (kind) {
    case Kind::roundedRectangle: {
      Path p;
      p.addRoundedRect(rect.toQRectF(), cornersOf(rr));
      return p.qt();
    }
    case Kind::stadium: {
      Path p;
      p.addRoundedRect(rect.toQRectF(), CornerRadii::all(rect.shortestSide() / 2));
      return p.qt();
    }
    case Kind::circle: {
      Path p;
      p.addOval(circleRect(rect, eccentricity).toQRectF());
      return p.qt();
    }
    case Kind::beveledRectangle: return beveledPath(rr);
    case Kind::continuousRectangle: return continuousPath(rr);
  }
  return {};
}

QPainterPath ShapeBorder::innerPath(const Rect& rect, TextDirection direction) const {
  const double inset = side.isNone() ? 0 : side.strokeInset();
  if (inset == 0) return outerPath(rect, direction);
  switch (kind) {
    case Kind::roundedRectangle:
    case Kind::beveledRectangle:
    case Kind::continuousRectangle: {
      const RRect rr = borderRadius.resolve(direction).toRRect(rect).deflate(inset);
      if (kind == Kind::beveledRectangle) return beveledPath(rr);
      if (kind == Kind::continuousRectangle) return continuousPath(rr);
      Path p;
      p.addRoundedRect(rr.rect.toQRectF(), cornersOf(rr));
      return p.qt();
    }
    case Kind::stadium: {
      const Rect inner = rect.deflate(inset);
      Path p;
      p.addRoundedRect(inner.toQRectF(), CornerRadii::all(inner.shortestSide() / 2));
      return p.qt();
    }
    case Kind::circle: {
      Path p;
      p.addOval(circleRect(rect, eccentricity).deflate(inset).toQRectF());
      return p.qt();
    }
  }
  return {};
}

void ShapeBorder::paint(QPainter& painter, const Rect& rect, TextDirection direction) const {
  if (side.isNone() || rect.isEmpty()) return;
  if (side.width == 0) {
    paintShape(painter, outerPath(rect, direction), sidePaint(side, PaintingStyle::stroke));
    return;
  }
  switch (kind) {
    case Kind::roundedRectangle:
    case Kind::stadium:
    case Kind::beveledRectangle: {
      // The ring between the outline grown by the outset and shrunk by the inset.
      const double out = side.strokeOutset(), in = side.strokeInset();
      QPainterPath ring;
      if (kind == Kind::stadium) {
        const Rect o = rect.inflate(out), i = rect.deflate(in);
        Path a, b;
        a.addRoundedRect(o.toQRectF(), CornerRadii::all(o.shortestSide() / 2));
        b.addRoundedRect(i.toQRectF(), CornerRadii::all(std::max(0.0, i.shortestSide() / 2)));
        ring = a.qt();
        ring.addPath(b.qt());
      } else {
        const RRect rr = borderRadius.resolve(direction).toRRect(rect);
        if (kind == Kind::beveledRectangle) {
          ring = beveledPath(rr.inflate(out));
          ring.addPath(beveledPath(rr.deflate(in)));
        } else {
          Path a, b;
          const RRect o = rr.inflate(out), i = rr.deflate(in);
          a.addRoundedRect(o.rect.toQRectF(), cornersOf(o));
          b.addRoundedRect(i.rect.toQRectF(), cornersOf(i));
          ring = a.qt();
          ring.addPath(b.qt());
        }
      }
      ring.setFillRule(Qt::OddEvenFill);
      paintShape(painter, ring, sidePaint(side, PaintingStyle::fill));
      return;
    }
    case Kind::circle:
    case Kind::continuousRectangle:
      // A stroke centred where the alignment puts it.
      paintShape(painter, outerPath(rect.inflate(side.strokeOffset() / 2), direction),
                 sidePaint(side, PaintingStyle::stroke));
      return;
  }
}

}  // namespace ui
