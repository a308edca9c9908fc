#include "ui/painting/shape_border.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace ui {
namespace {

using test::alphaAt;
using test::makeImage;

const Color kRed = Color(0xFFFF0000);

TEST(ShapeBorder, OuterPathsOfEachKind) {
  // Box 0..100 x 0..60. Probes: near the top-left corner (2,2), the middle
  // of the left edge (1,30), and near the top edge's middle (50,1).
  struct Case {
    const char* name;
    ShapeBorder shape;
    bool corner, leftMiddle, topMiddle;
  };
  const Case cases[] = {
      {"square rectangle", ShapeBorder::roundedRectangle(), true, true, true},
      {"rounded rectangle", ShapeBorder::roundedRectangle(BorderRadius::circular(20)), false, true, true},
      {"stadium", ShapeBorder::stadium(), false, true, true},
      {"circle", ShapeBorder::circle(), false, false, true},
      {"oval (eccentricity 1)", ShapeBorder::circle(BorderSide::none(), 1), false, true, true},
      {"beveled", ShapeBorder::beveled(BorderRadius::circular(20)), false, true, true},
      {"continuous", ShapeBorder::continuous(BorderRadius::circular(20)), false, true, true},
  };
  const Rect box = Rect::fromLTWH(0, 0, 100, 60);
  for (const Case& c : cases) {
    const QPainterPath p = c.shape.outerPath(box);
    EXPECT_EQ(p.contains(QPointF(2, 2)), c.corner) << c.name;
    EXPECT_EQ(p.contains(QPointF(1, 30)), c.leftMiddle) << c.name;
    EXPECT_EQ(p.contains(QPointF(50, 1)), c.topMiddle) << c.name;
    EXPECT_TRUE(p.contains(QPointF(50, 30))) << c.name;
  }
  // The continuous corner hugs the box closer than a circular one of the
  // same radius: its curve passes (2.5, 2.5).
  EXPECT_TRUE(ShapeBorder::continuous(BorderRadius::circular(20)).outerPath(box).contains(QPointF(4, 4)));
  EXPECT_FALSE(ShapeBorder::roundedRectangle(BorderRadius::circular(20)).outerPath(box).contains(QPointF(4, 4)));
  // The circle sits in the middle of the box, as wide as the shorter side.
  const QRectF circle = ShapeBorder::circle().outerPath(box).boundingRect();
  EXPECT_NEAR(circle.left(), 20, 1e-6);
  EXPECT_NEAR(circle.width(), 60, 1e-6);
  // A bevel cuts straight: the point on the diagonal between the cut's ends
  // is on the edge; one just outside is outside.
  const QPainterPath bevel = ShapeBorder::beveled(BorderRadius::circular(20)).outerPath(box);
  EXPECT_TRUE(bevel.contains(QPointF(10.5, 10.5)));
  EXPECT_FALSE(bevel.contains(QPointF(9.5, 9.5)));
}

TEST(ShapeBorder, SidesPaintInsideByDefaultAndTheInnerPathShrinks) {
  const ShapeBorder shapes[] = {
      ShapeBorder::roundedRectangle(BorderRadius::circular(10), {.color = kRed, .width = 6}),
      ShapeBorder::stadium({.color = kRed, .width = 6}),
      ShapeBorder::beveled(BorderRadius::circular(10), {.color = kRed, .width = 6}),
      ShapeBorder::continuous(BorderRadius::circular(10), {.color = kRed, .width = 6}),
      ShapeBorder::circle({.color = kRed, .width = 6}, 1),
  };
  const Rect box = Rect::fromLTWH(20, 20, 60, 40);
  for (const ShapeBorder& s : shapes) {
    QImage image = makeImage(100, 80);
    {
      QPainter painter(&image);
      s.paint(painter, box);
    }
    // On the left edge's middle: covered from 20 to 25, nothing at 19 or 27.
    EXPECT_EQ(alphaAt(image, 19, 40), 0.0) << int(s.kind);
    EXPECT_GT(alphaAt(image, 21, 40), 0.9) << int(s.kind);
    EXPECT_GT(alphaAt(image, 24, 40), 0.9) << int(s.kind);
    EXPECT_EQ(alphaAt(image, 27, 40), 0.0) << int(s.kind);
    EXPECT_EQ(alphaAt(image, 50, 40), 0.0) << int(s.kind);
    EXPECT_EQ(s.dimensions(), EdgeInsets::all(6));
    const QRectF inner = s.innerPath(box).boundingRect();
    EXPECT_NEAR(inner.left(), 26, 0.01) << int(s.kind);
    EXPECT_NEAR(inner.bottom(), 54, 0.01) << int(s.kind);
  }
  // An outside side paints beyond the outline instead.
  const ShapeBorder outside =
      ShapeBorder::roundedRectangle({}, {.color = kRed, .width = 4, .strokeAlign = BorderSide::kStrokeAlignOutside});
  QImage image = makeImage(100, 80);
  {
    QPainter painter(&image);
    outside.paint(painter, box);
  }
  EXPECT_EQ(alphaAt(image, 17, 40), 1.0);
  EXPECT_EQ(alphaAt(image, 20, 40), 0.0);
  EXPECT_EQ(outside.dimensions(), EdgeInsets::all(0));
}

TEST(ShapeBorder, NoSideNoPaintAndDirectionalRadii) {
  QImage image = makeImage(40, 40);
  {
    QPainter painter(&image);
    ShapeBorder::stadium().paint(painter, Rect::fromLTWH(0, 0, 40, 40));
  }
  EXPECT_EQ(alphaAt(image, 0, 20), 0.0);

  ShapeBorder s;
  s.borderRadius = BorderRadiusDirectional{.topStart = Radius::circular(30)};
  const Rect box = Rect::fromLTWH(0, 0, 100, 100);
  EXPECT_FALSE(s.outerPath(box, TextDirection::ltr).contains(QPointF(3, 3)));
  EXPECT_TRUE(s.outerPath(box, TextDirection::ltr).contains(QPointF(97, 3)));
  EXPECT_TRUE(s.outerPath(box, TextDirection::rtl).contains(QPointF(3, 3)));
  EXPECT_FALSE(s.outerPath(box, TextDirection::rtl).contains(QPointF(97, 3)));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

bool inside(const ShapeBorder& s, const Rect& box, double x, double y) {
  return s.outerPath(box).contains(QPointF(x, y));
}

TEST(ShapeBorderLerp, SameKindBlendsRadiusAndSide) {
  const ShapeBorder a = ShapeBorder::roundedRectangle(BorderRadius::circular(10), {Color(0xFFFF0000), 2});
  const ShapeBorder b = ShapeBorder::roundedRectangle(BorderRadius::circular(30), {Color(0xFFFF0000), 4});
  EXPECT_EQ(ShapeBorder::lerp(a, b, 0.5),
            ShapeBorder::roundedRectangle(BorderRadius::circular(20), {Color(0xFFFF0000), 3}));
  EXPECT_EQ(ShapeBorder::lerp(a, b, 0), a);
  EXPECT_EQ(ShapeBorder::lerp(a, b, 1), b);
}

TEST(ShapeBorderLerp, RoundedShapesMorphThroughRoundedRectangles) {
  const Rect box = Rect::fromLTWH(0, 0, 100, 60);
  // Circle (20..80, radius 30) half-way to the square box: 10..90, radius 15.
  const ShapeBorder circleToSquare = ShapeBorder::lerp(ShapeBorder::circle(), ShapeBorder::roundedRectangle(), 0.5);
  EXPECT_EQ(circleToSquare.kind, ShapeBorder::Kind::custom);
  EXPECT_TRUE(inside(circleToSquare, box, 11, 30));
  EXPECT_FALSE(inside(circleToSquare, box, 9, 30));
  EXPECT_FALSE(inside(circleToSquare, box, 12, 2));  // rounded corner
  // Stadium (radius 30) half-way to a square: radius 15 over the whole box.
  const ShapeBorder stadiumToSquare = ShapeBorder::lerp(ShapeBorder::stadium(), ShapeBorder::roundedRectangle(), 0.5);
  EXPECT_TRUE(inside(stadiumToSquare, box, 1, 30));
  EXPECT_FALSE(inside(stadiumToSquare, box, 2, 2));
  EXPECT_TRUE(inside(stadiumToSquare, box, 6, 6));
  // The blend carries the blended side and insets its inner path by it.
  const ShapeBorder withSide =
      ShapeBorder::lerp(ShapeBorder::stadium({Color(0xFF000000), 0}), ShapeBorder::circle({Color(0xFF000000), 8}), 0.5);
  EXPECT_EQ(withSide.dimensions(), EdgeInsets::all(4));
  // Shapes without a rounded-rectangle form switch at the midpoint.
  const ShapeBorder star = ShapeBorder::starShape();
  const ShapeBorder bevel = ShapeBorder::beveled(BorderRadius::circular(20));
  EXPECT_EQ(ShapeBorder::lerp(star, bevel, 0.4).outerPath(box), star.outerPath(box));
  EXPECT_EQ(ShapeBorder::lerp(star, bevel, 0.6).outerPath(box), bevel.outerPath(box));
}

TEST(ShapeBorder, StarHasPointsAndValleys) {
  const Rect box = Rect::fromLTWH(0, 0, 100, 100);
  const ShapeBorder star = ShapeBorder::starShape();
  EXPECT_TRUE(inside(star, box, 50, 50));
  EXPECT_TRUE(inside(star, box, 50, 4));  // the top point
  // Between the top point and the next one, half-way out: a valley.
  const double a = (-90 + 36) * std::numbers::pi / 180;
  EXPECT_FALSE(inside(star, box, 50 + std::cos(a) * 40, 50 + std::sin(a) * 40));
  // Turned by half a point spacing, a valley is at the top instead.
  EXPECT_FALSE(inside(ShapeBorder::starShape({.rotation = 36}), box, 50, 4));
  // A square as a 4-gon turned by 45 degrees fills the corners' diagonal.
  const ShapeBorder square = ShapeBorder::starShape({.points = 4, .innerRadiusRatio = std::cos(std::numbers::pi / 4),
                                                     .rotation = 45});
  EXPECT_TRUE(inside(square, box, 16, 16));
  EXPECT_FALSE(inside(square, box, 14, 50));
  // Squash 1 stretches the star to a wide box.
  const Rect wide = Rect::fromLTWH(0, 0, 200, 100);
  EXPECT_FALSE(inside(ShapeBorder::polygon(4), wide, 10, 50));
  EXPECT_TRUE(inside(ShapeBorder::starShape({.points = 4, .innerRadiusRatio = std::cos(std::numbers::pi / 4),
                                             .squash = 1}),
                     wide, 10, 50));
}

// A component's own shape that knows how to blend with a stadium.
class Notch final : public CustomShape {
 public:
  QPainterPath outerPath(const Rect& rect, TextDirection) const override {
    QPainterPath p;
    p.addRect(rect.toQRectF());
    return p;
  }
  std::optional<ShapeBorder> lerpTo(const ShapeBorder& other, double t) const override {
    if (other.kind != ShapeBorder::Kind::stadium) return std::nullopt;
    return ShapeBorder::roundedRectangle(BorderRadius::circular(100 * t));
  }
};

TEST(ShapeBorderLerp, CustomShapesChooseTheirOwnBlend) {
  const ShapeBorder notch = ShapeBorder::customShape(std::make_shared<Notch>());
  EXPECT_EQ(ShapeBorder::lerp(notch, ShapeBorder::stadium(), 0.25),
            ShapeBorder::roundedRectangle(BorderRadius::circular(25)));
  // Other shapes fall back to the generic blend.
  const ShapeBorder generic = ShapeBorder::lerp(notch, ShapeBorder::circle(), 0.25);
  EXPECT_EQ(generic.outerPath(Rect::fromLTWH(0, 0, 10, 10)), notch.outerPath(Rect::fromLTWH(0, 0, 10, 10)));
  // Equal blends compare equal, so a rebuild with the same shape repaints nothing.
  EXPECT_EQ(ShapeBorder::lerp(ShapeBorder::stadium(), ShapeBorder::circle(), 0.5),
            ShapeBorder::lerp(ShapeBorder::stadium(), ShapeBorder::circle(), 0.5));
  EXPECT_NE(ShapeBorder::lerp(ShapeBorder::stadium(), ShapeBorder::circle(), 0.5),
            ShapeBorder::lerp(ShapeBorder::stadium(), ShapeBorder::circle(), 0.6));
}

}  // namespace
}  // namespace ui
