/*
 * Paints and blends box borders through paintShape(). Border::paint() does nothing when every side
 * is none, hands uniform borders and circles to paintUniform() (using the first visible side for a
 * circle with mixed sides), draws a rounded border as one filled even-odd ring in a single colour,
 * and otherwise fills one trapezoid per side so widths and colours can differ. Each side's
 * placement relative to the rectangle comes from its stroke inset and outset, with none sides
 * counting as zero.
 */
#include "ui/painting/border.h"

#include "ui/painting/path.h"
#include "ui/painting/shape_painter.h"

#include <QPainter>
#include <array>

namespace ui {
namespace {

Paint fillPaint(Color c) {
  Paint p;
  p.color = c.toQColor();
  return p;
}

Paint strokePaint(const BorderSide& side) {
  Paint p = fillPaint(side.color);
  p.style = PaintingStyle::stroke;
  p.strokeWidth = side.width;
  return p;
}

// Negative radii are clamped to zero; the order is top-left, top-right, bottom-right, bottom-left.
CornerRadii cornersOf(const RRect& r) {
  auto s = [](Radius x) { return QSizeF(std::max(0.0, x.x), std::max(0.0, x.y)); };
  return {s(r.tl), s(r.tr), s(r.br), s(r.bl)};
}

QPainterPath rrectPath(const RRect& r) {
  Path p;
  p.addRoundedRect(r.rect.toQRectF(), cornersOf(r));
  return p.qt();
}

// Grows a rounded rectangle by per-side amounts; each corner's radii grow by
// the two sides that meet there.
RRect growRRect(const RRect& r, const EdgeInsets& by) {
  // Radii shrink with negative amounts but never below zero, so deflating past a corner's radius
  // gives a square inner corner.
  auto grow = [](Radius x, double dx, double dy) { return Radius{std::max(0.0, x.x + dx), std::max(0.0, x.y + dy)}; };
  return {Rect::fromLTRB(r.rect.left - by.left, r.rect.top - by.top, r.rect.right + by.right,
                         r.rect.bottom + by.bottom),
          grow(r.tl, by.left, by.top), grow(r.tr, by.right, by.top), grow(r.bl, by.left, by.bottom),
          grow(r.br, by.right, by.bottom)};
}

// A none side takes no space, whatever width it carries.
double visibleWidth(const BorderSide& s) { return s.isNone() ? 0 : s.width; }
double visibleInset(const BorderSide& s) { return s.isNone() ? 0 : s.strokeInset(); }
double visibleOutset(const BorderSide& s) { return s.isNone() ? 0 : s.strokeOutset(); }

void paintUniform(QPainter& painter, const Rect& rect, const BorderSide& side, BoxShape shape,
                  const std::optional<BorderRadius>& radius) {
  if (shape == BoxShape::circle) {
    const double r = (rect.shortestSide() + side.strokeOffset()) / 2;
    const Offset c = rect.center();
    Path p;
    p.addOval(QRectF(c.dx - r, c.dy - r, 2 * r, 2 * r));
    paintShape(painter, p.qt(), strokePaint(side));
    return;
  }
  if (radius && !radius->isZero()) {
    const RRect border = radius->toRRect(rect);
    // A zero width strokes the outline itself rather than filling a ring.
    if (side.width == 0) {
      paintShape(painter, rrectPath(border), strokePaint(side));
      return;
    }
    // The band between the outline grown by the stroke outset and shrunk by the inset is filled;
    // even-odd fill leaves the inner shape empty.
    QPainterPath ring = rrectPath(border.inflate(side.strokeOutset()));
    ring.addPath(rrectPath(border.deflate(side.strokeInset())));
    ring.setFillRule(Qt::OddEvenFill);
    paintShape(painter, ring, fillPaint(side.color));
    return;
  }
  QPainterPath p;
  if (side.width == 0) {
    p.addRect(rect.toQRectF());
  } else {
    // The plain rectangle stroke is centred on the rectangle moved outward by half the stroke
    // offset.
    p.addRect(rect.inflate(side.strokeOffset() / 2).toQRectF());
  }
  paintShape(painter, p, strokePaint(side));
}

}  // namespace

BorderSide BorderSide::lerp(const BorderSide& a, const BorderSide& b, double t) {
  if (t == 0) return a;
  if (t == 1) return b;
  const double width = lerpDouble(a.width, b.width, t);
  // Extrapolation with t outside [0, 1] can make the width negative, which yields a none side.
  if (width < 0) return none();
  // Matching style and alignment blend only colour and width.
  if (a.style == b.style && a.strokeAlign == b.strokeAlign)
    return {Color::lerp(a.color, b.color, t), width, a.style, a.strokeAlign};
  // Otherwise a none side fades from or to transparent, and the result is solid with the alignment
  // blended.
  const Color from = a.isNone() ? a.color.withAlpha(0) : a.color;
  const Color to = b.isNone() ? b.color.withAlpha(0) : b.color;
  return {Color::lerp(from, to, t), width, BorderStyle::solid, lerpDouble(a.strokeAlign, b.strokeAlign, t)};
}

Border Border::lerp(const Border& a, const Border& b, double t) {
  return {BorderSide::lerp(a.top, b.top, t), BorderSide::lerp(a.right, b.right, t),
          BorderSide::lerp(a.bottom, b.bottom, t), BorderSide::lerp(a.left, b.left, t)};
}

EdgeInsets Border::dimensions() const {
  return EdgeInsets::fromLTRB(visibleInset(left), visibleInset(top), visibleInset(right), visibleInset(bottom));
}

void Border::paint(QPainter& painter, const Rect& rect, BoxShape shape,
                   const std::optional<BorderRadius>& radius) const {
  // Scanned top, right, bottom, left to find the first visible side.
  const std::array<const BorderSide*, 4> sides = {&top, &right, &bottom, &left};
  const BorderSide* first = nullptr;
  for (const BorderSide* s : sides)
    if (!s->isNone()) {
      first = s;
      break;
    }
  if (!first) return;
  if (isUniform()) {
    paintUniform(painter, rect, top, shape, radius);
    return;
  }
  if (shape == BoxShape::circle) {
    // A circle cannot show per-side differences, so the first visible side is used all round.
    paintUniform(painter, rect, *first, shape, radius);
    return;
  }
  const EdgeInsets outsets = EdgeInsets::fromLTRB(visibleOutset(left), visibleOutset(top), visibleOutset(right),
                                                  visibleOutset(bottom));
  // Insets are negated so growRRect() moves the inner outline inward.
  const EdgeInsets insets = EdgeInsets::fromLTRB(-visibleInset(left), -visibleInset(top), -visibleInset(right),
                                                 -visibleInset(bottom));
  if (radius && !radius->isZero()) {
    // One colour for a rounded border; the widths may differ per side.
    const RRect border = radius->toRRect(rect);
    // A rounded border with mixed sides is painted in the first visible side's colour only.
    QPainterPath ring = rrectPath(growRRect(border, outsets));
    ring.addPath(rrectPath(growRRect(border, insets)));
    ring.setFillRule(Qt::OddEvenFill);
    paintShape(painter, ring, fillPaint(first->color));
    return;
  }
  // Rectangle: each side is a trapezoid meeting its neighbours on the
  // diagonals, so differing widths and colours join cleanly.
  const Rect outer = Rect::fromLTRB(rect.left - outsets.left, rect.top - outsets.top, rect.right + outsets.right,
                                    rect.bottom + outsets.bottom);
  // The inner rectangle is the outer one shrunk by each visible width, so each trapezoid's slanted
  // edges run from outer to inner corners.
  const Rect inner = Rect::fromLTRB(outer.left + visibleWidth(left), outer.top + visibleWidth(top),
                                    outer.right - visibleWidth(right), outer.bottom - visibleWidth(bottom));
  auto side = [&](const BorderSide& s, Offset a, Offset b, Offset c, Offset d) {
    if (s.isNone()) return;
    QPainterPath p;
    // A zero-width side is stroked along its outer edge alone.
    if (s.width == 0) {
      p.moveTo(a.toQPointF());
      p.lineTo(b.toQPointF());
      paintShape(painter, p, strokePaint(s));
      return;
    }
    p.moveTo(a.toQPointF());
    p.lineTo(b.toQPointF());
    p.lineTo(c.toQPointF());
    p.lineTo(d.toQPointF());
    p.closeSubpath();
    paintShape(painter, p, fillPaint(s.color));
  };
  // Each side's points run along its outer edge and then back along the inner one, giving a closed
  // quadrilateral.
  side(top, outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft());
  side(right, outer.topRight(), outer.bottomRight(), inner.bottomRight(), inner.topRight());
  side(bottom, outer.bottomRight(), outer.bottomLeft(), inner.bottomLeft(), inner.bottomRight());
  side(left, outer.bottomLeft(), outer.topLeft(), inner.topLeft(), inner.bottomLeft());
}

}  // namespace ui
