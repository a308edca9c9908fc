/*
 * Builds the outline of each ShapeBorder kind, paints its side, and blends between shapes.
 * outerPath picks a path builder by kind (rounded-rectangle paths, an oval, or the beveled,
 * continuous and star helpers here), and innerPath rebuilds the same outline over the rectangle
 * shrunk by the side's inset. paint either strokes the outline or fills an even-odd ring between
 * the outline grown by the side's outset and shrunk by its inset. lerp gives custom shapes the
 * first chance, blends shapes of one kind field by field, and otherwise wraps both ends in a
 * ShapeMorph, which blends their rounded-rectangle forms or switches outline at t = 0.5.
 */
#include "ui/painting/shape_border.h"

#include "ui/painting/path.h"
#include "ui/painting/shape_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

// Negative radius components become zero before the radii reach the path builder.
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

// Eccentricity is clamped to 0..1: 0 gives a circle of the shorter side centred in the box, 1 the
// box itself. For a 100x40 box at 0.5, the 40x40 circle and the box blend to a 70x40 oval.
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
  // Two vertices per corner, each clamped at the centre line so neighbouring cuts meet at most at
  // a side's middle. For a 100x40 box with top 0 and a top-left y radius of 30, the left vertex
  // sits at y = min(20, 30) = 20.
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
  // The limit is the whole shorter side, not half of it, so two radii on one side can together
  // exceed that side.
  const double limit = b.shortestSide();
  auto clamp = [&](double v) { return std::clamp(v, 0.0, limit); };
  const double tlx = clamp(r.tl.x), tly = clamp(r.tl.y), trx = clamp(r.tr.x), try_ = clamp(r.tr.y);
  const double brx = clamp(r.br.x), bry = clamp(r.br.y), blx = clamp(r.bl.x), bly = clamp(r.bl.y);
  QPainterPath p;
  p.moveTo(b.left, b.top + tly);
  // Both control points sit on the box corner, so each curve is pulled into the corner rather than
  // following a circular arc.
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

// The star's outline in `rect`: alternating point and valley vertices on two
// circles about the centre, stretched towards the box by the squash, with
// each corner rounded off by a curve through the vertex's neighbourhood.
QPainterPath starPath(const StarGeometry& g, const Rect& rect) {
  // Points are rounded and held at 2 or more, so 4.6 draws a five-pointed star.
  const int points = std::max(2, int(std::round(g.points)));
  const Offset c = rect.center();
  const double radius = rect.shortestSide() / 2;
  const double squash = std::clamp(g.squash, 0.0, 1.0);
  // With squash 1 the scale is the half-width over the radius: a 200x100 box has radius 50, giving
  // sx = 2 and sy = 1.
  const double sx = lerpDouble(1.0, rect.width() / 2 / std::max(radius, 1e-9), squash);
  const double sy = lerpDouble(1.0, rect.height() / 2 / std::max(radius, 1e-9), squash);
  // Subtracting 90 degrees makes rotation 0 start at angle -pi/2, where sin is -1, so the first
  // point sits straight above the centre in y-down coordinates.
  const double start = (g.rotation - 90) * std::numbers::pi / 180;
  std::vector<QPointF> v;
  std::vector<double> rounding;
  for (int i = 0; i < points * 2; ++i) {
    const bool point = i % 2 == 0;
    const double r = point ? radius : radius * std::clamp(g.innerRadiusRatio, 0.0, 1.0);
    // The 2 * points vertices are pi / points apart, alternating between the point and valley
    // circles.
    const double a = start + i * std::numbers::pi / points;
    v.emplace_back(c.dx + std::cos(a) * r * sx, c.dy + std::sin(a) * r * sy);
    rounding.push_back(std::clamp(point ? g.pointRounding : g.valleyRounding, 0.0, 1.0));
  }
  const std::size_t n = v.size();
  auto towards = [](QPointF from, QPointF to, double f) { return from + (to - from) * f; };
  QPainterPath p;
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF prev = v[(i + n - 1) % n], here = v[i], next = v[(i + 1) % n];
    // Each rounded corner takes at most half of each adjacent edge.
    const QPointF in = towards(here, prev, rounding[i] / 2), out = towards(here, next, rounding[i] / 2);
    // The path runs from each corner's entry point to its exit point, so the straight edges are
    // the lines between one corner's exit and the next corner's entry.
    if (i == 0)
      p.moveTo(in);
    else
      p.lineTo(in);
    // A rounded corner is a quadratic curve with the vertex as its control point; with rounding 1
    // the entry and exit land on the edge midpoints.
    if (rounding[i] > 0)
      p.quadTo(here, out);
    else
      p.lineTo(out);
  }
  p.closeSubpath();
  return p;
}

// The rounded-rectangle form of the shapes that have one, for blending
// between them.
std::optional<RRect> asRRect(const ShapeBorder& s, const Rect& rect, TextDirection direction) {
  switch (s.kind) {
    // A stadium is a rounded rectangle with radius half the shorter side; a circle is one whose
    // radii are half its oval's width and height.
    case ShapeBorder::Kind::roundedRectangle: return s.borderRadius.resolve(direction).toRRect(rect).scaleRadii();
    case ShapeBorder::Kind::stadium: return RRect::fromRectAndRadius(rect, Radius::circular(rect.shortestSide() / 2));
    case ShapeBorder::Kind::circle: {
      const Rect oval = circleRect(rect, s.eccentricity);
      return RRect::fromRectAndRadius(oval, Radius::elliptical(oval.width() / 2, oval.height() / 2));
    }
    case ShapeBorder::Kind::beveledRectangle:
    case ShapeBorder::Kind::continuousRectangle:
      // Beveled and continuous rectangles only count as rounded rectangles when their radius is
      // zero; otherwise no form is returned and the morph switches outline at the midpoint.
      if (s.borderRadius.resolve(direction).isZero()) return RRect{rect};
      return std::nullopt;
    default: return std::nullopt;
  }
}

// A shape part-way between two others (ShapeBorder::lerp for shapes of
// different kinds); it carries the blended side itself.
class ShapeMorph final : public CustomShape {
 public:
  // The ends are stored without their sides because the morph keeps the single blended side in
  // side_ and paints it itself.
  ShapeMorph(ShapeBorder a, ShapeBorder b, double t)
      : a_(a.withSide(BorderSide::none())), b_(b.withSide(BorderSide::none())), t_(t),
        side_(BorderSide::lerp(a.side, b.side, t)) {}

  QPainterPath outerPath(const Rect& rect, TextDirection direction) const override {
    const auto ra = asRRect(a_, rect, direction), rb = asRRect(b_, rect, direction);
    if (ra && rb) {
      const RRect blend = {Rect::lerp(ra->rect, rb->rect, t_), Radius::lerp(ra->tl, rb->tl, t_),
                           Radius::lerp(ra->tr, rb->tr, t_), Radius::lerp(ra->bl, rb->bl, t_),
                           Radius::lerp(ra->br, rb->br, t_)};
      return blend.toPath();
    }
    // Without a rounded-rectangle form for both ends the outline jumps from a to b at t = 0.5.
    return (t_ < 0.5 ? a_ : b_).outerPath(rect, direction);
  }
  QPainterPath innerPath(const Rect& rect, TextDirection direction) const override {
    // The inner outline is the blended outer outline over the rectangle shrunk by the side's
    // inset.
    return outerPath(rect.deflate(side_.isNone() ? 0 : side_.strokeInset()), direction);
  }
  EdgeInsets dimensions() const override { return EdgeInsets::all(side_.isNone() ? 0 : side_.strokeInset()); }
  void paint(QPainter& painter, const Rect& rect, TextDirection direction) const override {
    if (side_.isNone() || rect.isEmpty()) return;
    // The stroke is centred on the outline grown by half the side's stroke offset.
    paintShape(painter, outerPath(rect.inflate(side_.strokeOffset() / 2), direction),
               sidePaint(side_, PaintingStyle::stroke));
  }
  // Equal only to another ShapeMorph with the same ends, amount and side.
  bool equals(const CustomShape& other) const override {
    const auto* o = dynamic_cast<const ShapeMorph*>(&other);
    return o && o->a_ == a_ && o->b_ == b_ && o->t_ == t_ && o->side_ == side_;
  }

 private:
  ShapeBorder a_, b_;
  double t_;
  BorderSide side_;
};

}  // namespace

// Declining by default leaves the blend to ShapeBorder::lerp.
std::optional<ShapeBorder> CustomShape::lerpTo(const ShapeBorder&, double) const { return std::nullopt; }
std::optional<ShapeBorder> CustomShape::lerpFrom(const ShapeBorder&, double) const { return std::nullopt; }

StarGeometry StarGeometry::lerp(const StarGeometry& a, const StarGeometry& b, double t) {
  return {lerpDouble(a.points, b.points, t),
          lerpDouble(a.innerRadiusRatio, b.innerRadiusRatio, t),
          lerpDouble(a.pointRounding, b.pointRounding, t),
          lerpDouble(a.valleyRounding, b.valleyRounding, t),
          lerpDouble(a.rotation, b.rotation, t),
          lerpDouble(a.squash, b.squash, t)};
}

ShapeBorder ShapeBorder::polygon(double sides, BorderSide s) {
  StarGeometry g;
  g.points = sides;
  // A valley ratio of cos(pi / n) puts each valley on the straight line between its two points,
  // giving a regular polygon; for a square, cos(pi / 4) = 0.707 of the radius is exactly the edge
  // midpoint's distance from the centre.
  g.innerRadiusRatio = std::cos(std::numbers::pi / std::max(2.0, std::round(sides)));
  return starShape(g, s);
}

ShapeBorder ShapeBorder::withSide(const BorderSide& s) const {
  ShapeBorder out = *this;
  out.side = s;
  return out;
}

bool operator==(const ShapeBorder& a, const ShapeBorder& b) {
  // Kind and side must match first; after that only the fields the kind uses are compared.
  if (a.kind != b.kind || a.side != b.side) return false;
  switch (a.kind) {
    case ShapeBorder::Kind::roundedRectangle:
    case ShapeBorder::Kind::beveledRectangle:
    case ShapeBorder::Kind::continuousRectangle: return a.borderRadius == b.borderRadius;
    case ShapeBorder::Kind::stadium: return true;
    case ShapeBorder::Kind::circle: return a.eccentricity == b.eccentricity;
    case ShapeBorder::Kind::star: return a.star == b.star;
    case ShapeBorder::Kind::custom:
      // Custom shapes match when they share a pointer, or when both are present and the first says
      // it equals the second.
      return a.custom == b.custom || (a.custom && b.custom && a.custom->equals(*b.custom));
  }
  return false;
}

ShapeBorder ShapeBorder::lerp(const ShapeBorder& a, const ShapeBorder& b, double t) {
  // At or beyond the ends the end shape itself is returned, so no ShapeMorph is created there.
  if (t <= 0) return a;
  if (t >= 1) return b;
  if (a.kind == Kind::custom && a.custom)
    if (auto blended = a.custom->lerpTo(b, t)) return *blended;
  if (b.kind == Kind::custom && b.custom)
    if (auto blended = b.custom->lerpFrom(a, t)) return *blended;
  // Every field is blended, used by the kind or not, so a later change of kind still has
  // consistent values.
  if (a.kind == b.kind && a.kind != Kind::custom) {
    ShapeBorder out = a;
    out.side = BorderSide::lerp(a.side, b.side, t);
    out.borderRadius = BorderRadiusGeometry::lerp(a.borderRadius, b.borderRadius, t);
    out.eccentricity = lerpDouble(a.eccentricity, b.eccentricity, t);
    out.star = StarGeometry::lerp(a.star, b.star, t);
    // A star cannot have a fractional number of points.
    out.star.points = t < 0.5 ? a.star.points : b.star.points;
    return out;
  }
  // Reached for different kinds, or for custom shapes whose lerpTo and lerpFrom both decline.
  return customShape(std::make_shared<ShapeMorph>(a, b, t));
}

EdgeInsets ShapeBorder::dimensions() const {
  // A custom kind with no shape takes no space.
  if (kind == Kind::custom) return custom ? custom->dimensions() : EdgeInsets{};
  return EdgeInsets::all(side.isNone() ? 0 : side.strokeInset());
}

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
    case Kind::star: return starPath(star, rect);
    case Kind::custom: return custom ? custom->outerPath(rect, direction) : QPainterPath();
  }
  return {};
}

QPainterPath ShapeBorder::innerPath(const Rect& rect, TextDirection direction) const {
  if (kind == Kind::custom) return custom ? custom->innerPath(rect, direction) : QPainterPath();
  const double inset = side.isNone() ? 0 : side.strokeInset();
  // Without an inset the inner outline is the outer one, so no kind has to handle a zero deflate.
  if (inset == 0) return outerPath(rect, direction);
  switch (kind) {
    case Kind::roundedRectangle:
    case Kind::beveledRectangle:
    case Kind::continuousRectangle: {
      // The resolved rounded rectangle is shrunk by the inset, so the inner corners follow the
      // outer ones less the side's width.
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
    // The star is rebuilt in the shrunk box, not scaled, so its rounding and squash are worked out
    // again for the smaller size.
    case Kind::star: return starPath(star, rect.deflate(inset));
    case Kind::custom: break;
  }
  return {};
}

void ShapeBorder::paint(QPainter& painter, const Rect& rect, TextDirection direction) const {
  if (kind == Kind::custom) {
    if (custom) custom->paint(painter, rect, direction);
    return;
  }
  if (side.isNone() || rect.isEmpty()) return;
  // A zero-width side is drawn as a stroke on the outline itself instead of as a ring.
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
      // Each stadium outline takes half of its own shorter side as its radius, so both ends stay
      // semicircular after growing or shrinking.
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
      // The odd-even rule makes the inner outline cut a hole in the outer one; fillPath keeps this
      // rule even under a perspective transform.
      ring.setFillRule(Qt::OddEvenFill);
      paintShape(painter, ring, sidePaint(side, PaintingStyle::fill));
      return;
    }
    case Kind::custom: return;
    // These kinds paint the side as a stroke centred where the alignment puts it, not as a filled
    // ring.
    case Kind::circle:
    case Kind::star:
    case Kind::continuousRectangle:
      // A stroke centred where the alignment puts it.
      paintShape(painter, outerPath(rect.inflate(side.strokeOffset() / 2), direction),
                 sidePaint(side, PaintingStyle::stroke));
      return;
  }
}

}  // namespace ui
