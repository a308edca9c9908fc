/*
 * Geometry of rounded rectangles. toRRect copies the four corners onto a rect. contains and toPath
 * first run scaleRadii, so over-large radii shrink together before any ellipse maths. inflate and
 * shift change the stored radii directly and leave the scaling to those later calls.
 */
#include "ui/foundation/border_radius.h"

#include <QPainterPath>

namespace ui {

RRect BorderRadius::toRRect(const Rect& r) const { return RRect::fromRectAndCorners(r, *this); }

// Negative radii are clamped to zero first. Then one factor, the smallest length/sum over the four
// sides, scales every radius on both axes. Example: on a 40-wide box, tl.x = tr.x = 100 gives
// 40/200 = 0.2, so both become 20.
RRect RRect::scaleRadii() const {
  RRect out{rect, tl.clampNonNegative(), tr.clampNonNegative(), bl.clampNonNegative(), br.clampNonNegative()};
  const double w = rect.width();
  const double h = rect.height();
  double scale = 1.0;
  auto limit = [&](double sum, double length) {
    // A zero-length side with non-zero radii gives scale 0, which flattens every corner.
    if (sum > 0 && sum > length) scale = std::min(scale, length / sum);
  };
  limit(out.tl.x + out.tr.x, w);
  limit(out.bl.x + out.br.x, w);
  limit(out.tl.y + out.bl.y, h);
  limit(out.tr.y + out.br.y, h);
  if (scale < 1.0) {
    out.tl = out.tl * scale;
    out.tr = out.tr * scale;
    out.bl = out.bl * scale;
    out.br = out.br * scale;
  }
  return out;
}

RRect RRect::inflate(double d) const {
  // Example: a radius of 4 deflated by 6 becomes 0, not -2.
  auto grow = [d](Radius r) { return Radius{std::max(0.0, r.x + d), std::max(0.0, r.y + d)}; };
  return {rect.inflate(d), grow(tl), grow(tr), grow(bl), grow(br)};
}

bool RRect::contains(Offset p) const {
  if (!rect.contains(p)) return false;
  const RRect s = scaleRadii();
  // Inside the corner's bounding box, test against the corner ellipse.
  auto outsideCorner = [&](Radius r, double cx, double cy) {
    // A degenerate corner counts as square, which also keeps the divisions below from dividing by
    // zero.
    if (r.isZero()) return false;
    const double nx = (p.dx - cx) / r.x;
    const double ny = (p.dy - cy) / r.y;
    return nx * nx + ny * ny > 1.0;
  };
  const Rect& b = s.rect;
  if (p.dx < b.left + s.tl.x && p.dy < b.top + s.tl.y) return !outsideCorner(s.tl, b.left + s.tl.x, b.top + s.tl.y);
  if (p.dx > b.right - s.tr.x && p.dy < b.top + s.tr.y) return !outsideCorner(s.tr, b.right - s.tr.x, b.top + s.tr.y);
  if (p.dx < b.left + s.bl.x && p.dy > b.bottom - s.bl.y)
    return !outsideCorner(s.bl, b.left + s.bl.x, b.bottom - s.bl.y);
  if (p.dx > b.right - s.br.x && p.dy > b.bottom - s.br.y)
    return !outsideCorner(s.br, b.right - s.br.x, b.bottom - s.br.y);
  return true;
}

QPainterPath RRect::toPath() const {
  QPainterPath path;
  const RRect s = scaleRadii();
  const Rect& r = s.rect;
  if (s.isRect()) {
    path.addRect(r.toQRectF());
    return path;
  }
  // Clockwise from the top edge; each corner is a quarter ellipse.
  path.moveTo(r.left + s.tl.x, r.top);
  path.lineTo(r.right - s.tr.x, r.top);
  // Qt angles are in degrees, counter-clockwise from three o'clock. A -90 sweep starting at 90
  // therefore turns clockwise on screen, from the top edge to the right edge.
  if (!s.tr.isZero()) path.arcTo(QRectF(r.right - 2 * s.tr.x, r.top, 2 * s.tr.x, 2 * s.tr.y), 90, -90);
  path.lineTo(r.right, r.bottom - s.br.y);
  if (!s.br.isZero()) path.arcTo(QRectF(r.right - 2 * s.br.x, r.bottom - 2 * s.br.y, 2 * s.br.x, 2 * s.br.y), 0, -90);
  path.lineTo(r.left + s.bl.x, r.bottom);
  if (!s.bl.isZero()) path.arcTo(QRectF(r.left, r.bottom - 2 * s.bl.y, 2 * s.bl.x, 2 * s.bl.y), 270, -90);
  path.lineTo(r.left, r.top + s.tl.y);
  if (!s.tl.isZero()) path.arcTo(QRectF(r.left, r.top, 2 * s.tl.x, 2 * s.tl.y), 180, -90);
  path.closeSubpath();
  return path;
}

}  // namespace ui
