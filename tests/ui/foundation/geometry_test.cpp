/*
 * Checks the foundation geometry types against hand-computed values: rectangle edges and set
 * operations, insets and alignments resolved by text direction, rounded rectangles whose radii
 * overflow their box, and directional border radii.
 */
#include "ui/foundation/geometry.h"
#include "ui/foundation/alignment.h"
#include "ui/foundation/border_radius.h"
#include "ui/foundation/edge_insets.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Rect, EdgesContainmentAndIntersection) {
  // Right is 10+30=40, bottom is 20+40=60, and the centre is (25, 40).
  const Rect r = Rect::fromLTWH(10, 20, 30, 40);
  EXPECT_EQ(r.right, 40);
  EXPECT_EQ(r.center(), (Offset{25, 40}));
  EXPECT_TRUE(r.contains({10, 20}));
  EXPECT_FALSE(r.contains({40, 30}));  // right edge is outside
  EXPECT_TRUE(r.intersect(Rect::fromLTWH(100, 100, 1, 1)).isEmpty());
  EXPECT_EQ(r.intersect(Rect::fromLTRB(0, 0, 20, 30)), Rect::fromLTRB(10, 20, 20, 30));
  // The union takes the smaller top-left (0, 0) and the larger bottom-right (40, 60).
  EXPECT_EQ(r.expandToInclude(Rect::fromLTRB(0, 0, 1, 1)), Rect::fromLTRB(0, 0, 40, 60));
  EXPECT_FALSE(r.overlaps(Rect::fromLTRB(40, 20, 50, 30)));  // touching edges do not overlap
  EXPECT_EQ(Rect::fromQRectF(r.toQRectF()), r);
}

TEST(EdgeInsets, DirectionalResolvesAndGeometryKeepsForm) {
  const EdgeInsetsDirectional d{.start = 1, .top = 2, .end = 3, .bottom = 4};
  EXPECT_EQ(d.resolve(TextDirection::ltr), (EdgeInsets{1, 2, 3, 4}));
  EXPECT_EQ(d.resolve(TextDirection::rtl), (EdgeInsets{3, 2, 1, 4}));
  const EdgeInsetsGeometry g = d;
  EXPECT_EQ(g.resolve(TextDirection::rtl).left, 3);
  const EdgeInsetsGeometry plain = EdgeInsets{1, 2, 3, 4};
  EXPECT_EQ(plain.resolve(TextDirection::rtl).left, 1);
  EXPECT_EQ(EdgeInsets::all(5).deflateRect(Rect::fromLTWH(0, 0, 20, 20)), Rect::fromLTRB(5, 5, 15, 15));
  // Taking 50 off each side leaves a width of 20-100, which is clamped to 0, and a height of
  // 200-100=100.
  EXPECT_EQ(EdgeInsets::all(50).deflateSize({20, 200}), (Size{0, 100}));
}

TEST(Alignment, PlacesChildrenInsideParent) {
  struct Case {
    Alignment a;
    Offset expected;
  } cases[] = {
      {Alignment::topLeft(), {0, 0}},
      {Alignment::center(), {40, 15}},
      {Alignment::bottomRight(), {80, 30}},
      {{0.5, -0.5}, {60, 7.5}},
  };
  // The cases fit position = (a+1)/2 times the free space of 80x30: for (0.5, -0.5) that is
  // 0.75*80=60 and 0.25*30=7.5.
  for (const auto& c : cases) EXPECT_EQ(c.a.alongOffset({100, 40}, {20, 10}), c.expected) << c.a.x << "," << c.a.y;
  EXPECT_EQ(AlignmentDirectional::centerStart().resolve(TextDirection::rtl), Alignment::centerRight());
  const AlignmentGeometry g = AlignmentDirectional::topStart();
  EXPECT_EQ(g.resolve(TextDirection::rtl), Alignment::topRight());
  EXPECT_EQ(Alignment::center().inscribe({10, 10}, Rect::fromLTWH(0, 0, 30, 30)), Rect::fromLTWH(10, 10, 10, 10));
}

TEST(RRect, OversizedRadiiScaleTogether) {
  const RRect r = RRect::fromRectAndRadius(Rect::fromLTWH(0, 0, 40, 20), Radius::circular(100));
  // The scale factor is the smallest side divided by its radius sum: 20/200=0.1 is smaller than
  // 40/200=0.2.
  const RRect s = r.scaleRadii();
  // Height 20 limits the vertical sum: every radius becomes 10 (a stadium).
  EXPECT_DOUBLE_EQ(s.tl.x, 10);
  EXPECT_DOUBLE_EQ(s.br.y, 10);
  // Containment on the unscaled r already uses radius 10: (10, 0.5) lies 9.5 from the corner
  // centre (10, 10), while (0.5, 0.5) lies about 13.4 from it.
  EXPECT_TRUE(r.contains({20, 10}));
  EXPECT_FALSE(r.contains({0.5, 0.5}));  // cut-off corner
  EXPECT_TRUE(r.contains({10, 0.5}));    // corner circle's top point region
  const QPainterPath p = r.toPath();
  EXPECT_TRUE(p.contains(QPointF(20, 10)));
  EXPECT_FALSE(p.contains(QPointF(0.5, 0.5)));
  EXPECT_EQ(p.boundingRect(), QRectF(0, 0, 40, 20));
}

TEST(BorderRadius, DirectionalSwapsCorners) {
  // In right-to-left text, start maps to right, so topStart becomes topRight and bottomEnd becomes
  // bottomLeft.
  const BorderRadiusDirectional d{.topStart = Radius::circular(1), .bottomEnd = Radius::circular(4)};
  const BorderRadius rtl = d.resolve(TextDirection::rtl);
  EXPECT_EQ(rtl.topRight, Radius::circular(1));
  EXPECT_EQ(rtl.bottomLeft, Radius::circular(4));
  EXPECT_TRUE(BorderRadius::circular(3).isUniform());
  EXPECT_TRUE(BorderRadius{}.isZero());
}

}  // namespace
}  // namespace ui
