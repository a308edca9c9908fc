/*
 * Paints a BoxDecoration and answers its geometry questions from a single outline builder.
 * shapePath turns a rectangle, a shape and an already resolved radius into a QPainterPath.
 * clipPath, hitTest, the shadows, the background and the image clip all reuse it, so they agree on
 * one outline. A directional radius is resolved once per paint against the text direction.
 * Shadows, background, image and border then run in that order, each drawn over the one before.
 */
#include "ui/painting/box_decoration.h"

#include "ui/painting/gaussian_blur.h"
#include "ui/painting/path.h"
#include "ui/painting/shape_painter.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {
namespace {

// Negative radii are clamped to zero on each axis, and the corners are passed in the order
// top-left, top-right, bottom-right, bottom-left.
CornerRadii cornersOf(const RRect& r) {
  auto s = [](Radius x) { return QSizeF(std::max(0.0, x.x), std::max(0.0, x.y)); };
  return {s(r.tl), s(r.tr), s(r.br), s(r.bl)};
}

// The outline of a box of this shape and radius over `rect`.
QPainterPath shapePath(const Rect& rect, BoxShape shape, const std::optional<BorderRadius>& radius) {
  Path p;
  if (shape == BoxShape::circle) {
    // A circle uses the shorter side and ignores any radius: a 100 by 60 rect gives a circle of
    // radius 30 at the rect's centre.
    const Rect circle = Rect::fromCircle(rect.center(), rect.shortestSide() / 2);
    p.addOval(circle.toQRectF());
  } else if (radius && !radius->isZero()) {
    p.addRoundedRect(rect.toQRectF(), cornersOf(radius->toRRect(rect)));
  } else {
    p.addRect(rect.toQRectF());
  }
  return p.qt();
}

std::optional<BorderRadius> resolvedRadius(const BoxDecoration& d, TextDirection direction) {
  // Circles never carry a radius, so a circle's shadows, background and border are all built
  // without one.
  if (d.shape == BoxShape::circle || !d.borderRadius) return std::nullopt;
  return d.borderRadius->resolve(direction);
}

}  // namespace

double BoxShadow::blurSigma() const { return blurSigmaFromRadius(blurRadius); }

EdgeInsets BoxDecoration::padding() const { return border ? border->dimensions() : EdgeInsets{}; }

QPainterPath BoxDecoration::clipPath(const Rect& rect, TextDirection direction) const {
  return shapePath(rect, shape, resolvedRadius(*this, direction));
}

bool BoxDecoration::hitTest(Size size, Offset point, TextDirection direction) const {
  const Rect rect = Rect::fromOffsetSize({}, size);
  // The bounds check rejects points outside the box before the outline test.
  if (!rect.contains(point)) return false;
  return clipPath(rect, direction).contains(point.toQPointF());
}

void paintBoxShadows(QPainter& painter, const Rect& rect, const std::vector<BoxShadow>& shadows, BoxShape shape,
                     const std::optional<BorderRadius>& radius) {
  for (const BoxShadow& s : shadows) {
    if (s.color.isTransparent()) continue;
    // The spread grows the box; the radii stay as they are, as is usual.
    const Rect bounds = rect.shift(s.offset).inflate(s.spreadRadius);
    // An empty shadow box is still painted for the outer blur style.
    if (bounds.isEmpty() && s.blurStyle != BlurStyle::outer) continue;
    Paint paint;
    paint.color = s.color.toQColor();
    // Without a blur radius the shadow is a hard-edged fill.
    if (s.blurRadius > 0) paint.maskFilter = MaskFilter{s.blurStyle, s.blurSigma()};
    paintShape(painter, shapePath(bounds, shape, radius), paint, ShapeMode::alwaysFill);
  }
}

void paintBoxDecoration(QPainter& painter, const Rect& rect, const BoxDecoration& d, TextDirection direction) {
  // Non-finite or empty boxes paint nothing, not even shadows.
  if (!rect.isFinite() || rect.isEmpty()) return;
  const std::optional<BorderRadius> radius = resolvedRadius(d, direction);

  // 1. Shadows, under everything.
  paintBoxShadows(painter, rect, d.boxShadow, d.shape, radius);

  // 2. Background: the gradient (faded by the colour's alpha when both are
  // given), else the colour.
  if (d.color || d.gradient) {
    Paint paint;
    // With only a gradient, the paint colour is opaque black, so the gradient is not faded.
    paint.color = d.color ? d.color->toQColor() : QColor(Qt::black);
    if (d.gradient) paint.shader = d.gradient->createShader(rect, direction);
    if (d.backgroundBlendMode) paint.blendMode = *d.backgroundBlendMode;
    paintShape(painter, shapePath(rect, d.shape, radius), paint, ShapeMode::alwaysFill);
  }

  // 3. Image, clipped to the shape when it is not a plain rectangle.
  if (d.image) {
    // Any resolved radius clips, even one of all zeros, whose outline is then the plain rectangle.
    const bool clipped = d.shape == BoxShape::circle || radius.has_value();
    const QPainterPath clip = clipped ? shapePath(rect, d.shape, radius) : QPainterPath();
    paintDecorationImage(painter, rect, *d.image, direction, clipped ? &clip : nullptr);
  }

  // 4. Border on top.
  if (d.border) d.border->paint(painter, rect, d.shape, radius);
}

}  // namespace ui
