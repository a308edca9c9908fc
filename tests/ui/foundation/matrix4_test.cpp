/*
 * Checks the 4x4 matrix against worked transforms: composition order, inversion and determinant,
 * perspective mapping and its inverse, conversion to QTransform, and the bounding boxes of rotated
 * rectangles.
 */
#include "ui/foundation/matrix4.h"

#include <QTransform>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace ui {
namespace {

void expectNear(Offset a, Offset b) {
  EXPECT_NEAR(a.dx, b.dx, 1e-9);
  EXPECT_NEAR(a.dy, b.dy, 1e-9);
}

TEST(Matrix4, ComposesInOrder) {
  // translate then rotate: the rotation applies to the point first.
  Matrix4 m = Matrix4::translation(10, 0);
  m.rotateZ(std::numbers::pi / 2);
  // The point (1, 0) turns a quarter to (0, 1), then moves by 10 to (10, 1).
  expectNear(m.mapPoint({1, 0}), {10, 1});
  expectNear(Matrix4::scaling(2, 3).mapPoint({1, 1}), {2, 3});
  EXPECT_EQ(Matrix4::translation(3, 4).asTranslation(), (Offset{3, 4}));
  EXPECT_FALSE(Matrix4::scaling(2, 2).asTranslation().has_value());
}

TEST(Matrix4, InverseUndoesTransform) {
  Matrix4 m = Matrix4::translation(5, -2, 1) * Matrix4::rotationX(0.3) * Matrix4::scaling(2, 0.5, 3);
  // A non-zero entry in the bottom row adds perspective, so the inverse must handle a full matrix
  // and not only an affine one.
  m.setEntry(3, 1, 0.001);
  const auto inv = m.inverted();
  ASSERT_TRUE(inv);
  const Matrix4 id = m * *inv;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.entry(r, c), r == c ? 1 : 0, 1e-9);
  EXPECT_NEAR(m.determinant(), 2 * 0.5 * 3, 1e-3 * 6 + 1e-2);
  EXPECT_FALSE(Matrix4::scaling(1, 0).inverted().has_value());
}

TEST(Matrix4, PerspectiveProjectsAndUnprojects) {
  Matrix4 m;
  m.setEntry(3, 0, 0.01);  // w grows with x: far points shrink
  const Offset p = m.mapPoint({100, 50});
  // w = 1 + 0.01*100 = 2, so both coordinates are halved.
  expectNear(p, {50, 25});
  const QPointF q = m.toQTransform().map(QPointF(100, 50));
  EXPECT_NEAR(q.x(), 50, 1e-9);
  EXPECT_NEAR(q.y(), 25, 1e-9);
  const auto back = m.unmapPoint(p);
  ASSERT_TRUE(back);
  expectNear(*back, {100, 50});
  // A plane rotated edge-on has no inverse projection.
  EXPECT_FALSE(Matrix4::rotationY(std::numbers::pi / 2).unmapPoint({1, 1}).has_value());
}

TEST(Matrix4, MapRectBoundsRotation) {
  const Rect r = Matrix4::rotationZ(std::numbers::pi / 4).mapRect(Rect::fromLTWH(0, 0, 10, 10));
  EXPECT_NEAR(r.width(), 10 * std::sqrt(2.0), 1e-9);
  // The corner (0, 10) turns to (-10/√2, 10/√2), which is the leftmost point, and the diagonal of
  // 10√2 sets the width.
  EXPECT_NEAR(r.left, -10 / std::sqrt(2.0), 1e-9);
}

}  // namespace
}  // namespace ui
