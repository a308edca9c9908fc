#include "ui/painting/shape_border.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>
#include <QPainter>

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
