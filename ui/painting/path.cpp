/*
 * Wraps a QPainterPath and adds the segment kinds Qt lacks by turning each into Qt moves, lines
 * and cubics, so path_metrics.h only has to read those element kinds. Drawing calls ignore points
 * that are not finite, and a line or curve on an empty path first moves to the origin. Every arc
 * (arcTo, arcToPoint, addOval, addRoundedRect) goes through appendArc, which splits the sweep into
 * cubics of at most a quarter turn. Conics become cubic Hermite pieces fitted to the conic.
 * addPath and appendPiece keep this path's fill rule after merging.
 */
#include "ui/painting/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

constexpr double kPi = std::numbers::pi;

// True only when both coordinates are finite; NaN or infinity in either fails.
bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Signed angle from u to v in (-pi, pi], from atan2 of the cross and dot products; with y pointing
// down, positive is clockwise on screen, e.g. u = (1, 0), v = (0, 1) gives pi/2.
double vectorAngle(double ux, double uy, double vx, double vy) {
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

}  // namespace

bool CornerRadii::isZero() const {
  // A corner counts as zero when either of its radii is zero or negative, since addRoundedRect
  // draws such a corner square.
  auto zero = [](QSizeF s) { return s.width() <= 0 || s.height() <= 0; };
  return zero(topLeft) && zero(topRight) && zero(bottomRight) && zero(bottomLeft);
}

void Path::ensureStart() {
  // Without this, a line or curve on an empty path would have no start point; the origin is the
  // documented start.
  if (path_.elementCount() == 0) path_.moveTo(0, 0);
}

void Path::moveTo(QPointF p) {
  // A non-finite move is dropped, so the current point stays where it was.
  if (finite(p)) path_.moveTo(p);
}

void Path::lineTo(QPointF p) {
  if (!finite(p)) return;
  ensureStart();
  path_.lineTo(p);
}

void Path::quadraticBezierTo(QPointF control, QPointF end) {
  if (!finite(control) || !finite(end)) return;
  ensureStart();
  path_.quadTo(control, end);
}

void Path::cubicTo(QPointF c1, QPointF c2, QPointF end) {
  if (!finite(c1) || !finite(c2) || !finite(end)) return;
  ensureStart();
  path_.cubicTo(c1, c2, end);
}

void Path::conicTo(QPointF control, QPointF end, double w) {
  if (!finite(control) || !finite(end)) return;
  ensureStart();
  // A weight of zero or less, NaN (which fails w > 0) or infinity draws a straight line to the end
  // point.
  if (!(w > 0) || !std::isfinite(w)) {
    path_.lineTo(end);
    return;
  }
  // A weight of 1 is exactly a quadratic, so no fitting is needed.
  if (std::fabs(w - 1.0) < 1e-12) {
    path_.quadTo(control, end);
    return;
  }
  // A conic is rational, so no cubic matches it exactly; cubic Hermite pieces
  // with the conic's own end points and derivatives are within ~1e-4 of the
  // chord length after a handful of pieces. Heavier weights bend sharply near
  // the middle and get more pieces.
  const QPointF p0 = path_.currentPosition();
  // For example, w = 5 or w = 0.2 gives 16 pieces, w = 3 or w = 0.3 gives 8, and w = 0.7071 gives
  // 4.
  const int pieces = (w > 4 || w < 0.25) ? 16 : (w > 2 || w < 0.5) ? 8 : 4;
  // The numerator n uses the weighted Bernstein terms a, b, c and d is their sum; the position is
  // n / d and the derivative in t follows from the quotient rule, (n' d - n d') / d^2.
  auto eval = [&](double t, QPointF& pos, QPointF& deriv) {
    const double a = (1 - t) * (1 - t), b = 2 * w * t * (1 - t), c = t * t;
    const QPointF n = a * p0 + b * control + c * end;
    const double d = a + b + c;
    const QPointF dn = -2 * (1 - t) * p0 + 2 * w * (1 - 2 * t) * control + 2 * t * end;
    const double dd = -2 * (1 - t) + 2 * w * (1 - 2 * t) + 2 * t;
    pos = n / d;
    deriv = (dn * d - n * dd) / (d * d);
  };
  QPointF pa, da;
  eval(0, pa, da);
  for (int i = 1; i <= pieces; ++i) {
    const double h = 1.0 / pieces;
    QPointF pb, db;
    eval(i * h, pb, db);
    // Hermite to Bezier: the derivative is per unit of t and each piece spans h, so the inner
    // control points sit h / 3 of it away from each end. The last piece ends exactly on `end` so
    // rounding cannot move it.
    path_.cubicTo(pa + da * (h / 3), pb - db * (h / 3), i == pieces ? end : pb);
    pa = pb;
    da = db;
  }
}

void Path::appendArc(QPointF c, double rx, double ry, double phi, double theta, double sweep) {
  const double cp = std::cos(phi), sp = std::sin(phi);
  auto point = [&](double t) {
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    return QPointF(c.x() + cp * x - sp * y, c.y() + sp * x + cp * y);
  };
  auto deriv = [&](double t) {
    const double x = -rx * std::sin(t), y = ry * std::cos(t);
    return QPointF(cp * x - sp * y, sp * x + cp * y);
  };
  // Quarter turns rounded up; the 1e-9 keeps an exact multiple from adding a piece, e.g. a sweep
  // of pi gives 2 pieces, and a zero sweep still gives 1. The arc starts from the current point,
  // which callers place at point(theta).
  const int n = std::max(1, int(std::ceil(std::fabs(sweep) / (kPi / 2) - 1e-9)));
  const double delta = sweep / n;
  // The usual handle factor for a circular arc as a cubic; for a quarter turn, k = 4/3 tan(pi/8),
  // about 0.5523.
  const double k = 4.0 / 3.0 * std::tan(delta / 4);
  for (int i = 0; i < n; ++i) {
    const double t0 = theta + i * delta, t1 = t0 + delta;
    path_.cubicTo(point(t0) + k * deriv(t0), point(t1) - k * deriv(t1), point(t1));
  }
}

void Path::arcTo(const QRectF& oval, double startAngle, double sweepAngle, bool forceMoveTo) {
  // QRectF::isValid needs a positive width and height, so an empty or inverted oval adds nothing.
  if (!std::isfinite(startAngle) || !std::isfinite(sweepAngle) || !oval.isValid()) return;
  const QPointF c = oval.center();
  const double rx = oval.width() / 2, ry = oval.height() / 2;
  const QPointF start(c.x() + rx * std::cos(startAngle), c.y() + ry * std::sin(startAngle));
  if (forceMoveTo || path_.elementCount() == 0) path_.moveTo(start);
  else path_.lineTo(start);
  // The sweep is limited to one full turn either way; a zero sweep leaves only the move or line to
  // the start.
  if (sweepAngle != 0) appendArc(c, rx, ry, 0, startAngle, std::clamp(sweepAngle, -2 * kPi, 2 * kPi));
}

void Path::arcToPoint(QPointF end, QSizeF radius, double rotationDegrees, bool largeArc, bool clockwise) {
  if (!finite(end) || !std::isfinite(rotationDegrees)) return;
  ensureStart();
  const QPointF start = path_.currentPosition();
  // Identical end points draw nothing, as the SVG arc rules require.
  if (start == end) return;
  double rx = std::fabs(radius.width()), ry = std::fabs(radius.height());
  if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry)) {
    path_.lineTo(end);
    return;
  }
  // Endpoint to centre form, as in the SVG implementation notes.
  const double phi = rotationDegrees * kPi / 180;
  const double cp = std::cos(phi), sp = std::sin(phi);
  const double dx = (start.x() - end.x()) / 2, dy = (start.y() - end.y()) / 2;
  const double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Lambda above 1 means the ellipse cannot reach both points; scaling both radii by sqrt(lambda)
  // makes it just reach. For example, from (0, 0) to (10, 0) with radii 1: x1 = -5, lambda = 25,
  // radii become 5 and the arc is a half circle.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // After that scaling num is about zero, and the max keeps rounding from taking the root of a
  // small negative number.
  double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // The sign picks which of the two possible centres gives the requested large-arc and direction
  // combination.
  if (largeArc == clockwise) coef = -coef;
  const double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
  const QPointF centre(cp * cxp - sp * cyp + (start.x() + end.x()) / 2,
                       sp * cxp + cp * cyp + (start.y() + end.y()) / 2);
  const double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
  const double vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
  const double theta = vectorAngle(1, 0, ux, uy);
  double sweep = vectorAngle(ux, uy, vx, vy);
  // The raw sweep is the short way round; these shift it by a full turn so its sign matches the
  // requested direction.
  if (!clockwise && sweep > 0) sweep -= 2 * kPi;
  if (clockwise && sweep < 0) sweep += 2 * kPi;
  appendArc(centre, rx, ry, phi, theta, sweep);
  // Land exactly on the requested point whatever the rounding.
  const int last = path_.elementCount() - 1;
  path_.setElementPositionAt(last, end.x(), end.y());
}

// Normalising lets a rectangle with negative width or height still add its area.
void Path::addRect(const QRectF& rect) { path_.addRect(rect.normalized()); }

void Path::addOval(const QRectF& oval) {
  const QRectF r = oval.normalized();
  // Starts at the rightmost point, angle 0, and sweeps one full turn clockwise on screen.
  path_.moveTo(r.right(), r.center().y());
  appendArc(r.center(), r.width() / 2, r.height() / 2, 0, 0, 2 * kPi);
  path_.closeSubpath();
}

void Path::addRoundedRect(const QRectF& rectIn, const CornerRadii& radiiIn) {
  const QRectF r = rectIn.normalized();
  auto clean = [](QSizeF s) { return QSizeF(std::max(0.0, s.width()), std::max(0.0, s.height())); };
  QSizeF tl = clean(radiiIn.topLeft), tr = clean(radiiIn.topRight), br = clean(radiiIn.bottomRight),
         bl = clean(radiiIn.bottomLeft);
  // Radii that do not fit are all scaled down by the same factor.
  double scale = 1;
  auto fit = [&](double sum, double side) {
    // For example, a width of 100 with top radii 80 and 40 gives scale 100 / 120; the smallest
    // factor over the four sides scales every radius, keeping each corner's shape.
    if (sum > side && sum > 0) scale = std::min(scale, side / sum);
  };
  fit(tl.width() + tr.width(), r.width());
  fit(bl.width() + br.width(), r.width());
  fit(tl.height() + bl.height(), r.height());
  fit(tr.height() + br.height(), r.height());
  tl *= scale, tr *= scale, br *= scale, bl *= scale;
  auto corner = [&](QSizeF s, QPointF centre, double start) {
    // A corner with a zero radius adds no arc, so its two edges meet square.
    if (s.width() > 0 && s.height() > 0) appendArc(centre, s.width(), s.height(), 0, start, kPi / 2);
  };
  // The contour runs clockwise on screen: top edge, top-right corner, right edge, and so on,
  // ending with the top-left corner.
  path_.moveTo(r.left() + tl.width(), r.top());
  path_.lineTo(r.right() - tr.width(), r.top());
  corner(tr, {r.right() - tr.width(), r.top() + tr.height()}, -kPi / 2);
  path_.lineTo(r.right(), r.bottom() - br.height());
  corner(br, {r.right() - br.width(), r.bottom() - br.height()}, 0);
  path_.lineTo(r.left() + bl.width(), r.bottom());
  corner(bl, {r.left() + bl.width(), r.bottom() - bl.height()}, kPi / 2);
  path_.lineTo(r.left(), r.top() + tl.height());
  corner(tl, {r.left() + tl.width(), r.top() + tl.height()}, kPi);
  path_.closeSubpath();
}

void Path::addArc(const QRectF& oval, double startAngle, double sweepAngle) {
  arcTo(oval, startAngle, sweepAngle, true);
}

void Path::addPolygon(std::span<const QPointF> points, bool close) {
  // An empty span adds nothing; a single point adds only a move.
  if (points.empty()) return;
  path_.moveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i) path_.lineTo(points[i]);
  if (close) path_.closeSubpath();
}

void Path::addPath(const Path& other, QPointF offset) {
  // The fill rule is saved and restored so merging another path never changes how this one fills.
  const Qt::FillRule rule = path_.fillRule();
  path_.addPath(other.path_.translated(offset));
  path_.setFillRule(rule);
}

void Path::appendPiece(const QPainterPath& piece, bool connect) {
  const Qt::FillRule rule = path_.fillRule();
  // connectPath joins the piece to the current point with a line instead of starting a new
  // contour; on an empty path there is nothing to connect to.
  if (connect && path_.elementCount() > 0) path_.connectPath(piece);
  else path_.addPath(piece);
  path_.setFillRule(rule);
}

void Path::close() { path_.closeSubpath(); }

void Path::setFillType(PathFillType type) {
  // Only evenOdd maps to Qt's odd-even rule; every other value fills by winding.
  path_.setFillRule(type == PathFillType::evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
}

PathFillType Path::fillType() const {
  return path_.fillRule() == Qt::OddEvenFill ? PathFillType::evenOdd : PathFillType::nonZero;
}

}  // namespace ui
