// Filling shapes through a perspective transform: an even-odd ring (a
// rounded border, a hole) keeps its hole on every paint path.
#include "ui/painting/shape_painter.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace ui {
namespace {

using test::alphaAt;
using test::makeImage;

TEST(ShapePainter, EvenOddRingKeepsItsHoleUnderPerspective) {
  struct Case {
    const char* name;
    Paint paint;
  };
  Paint solid;
  solid.color = Qt::black;
  Paint gradient = solid;
  gradient.shader = Shader::linear({0, 0}, {100, 0}, {Qt::red, Qt::blue});
  Paint masked = solid;  // drawn through a coverage mask
  masked.maskFilter = MaskFilter{.sigma = 0.5};
  const Case cases[] = {{"solid", solid}, {"gradient", gradient}, {"mask", masked}};

  QPainterPath ring;
  ring.addRect(10, 10, 80, 80);
  ring.addRect(25, 25, 50, 50);
  ring.setFillRule(Qt::OddEvenFill);
  QTransform perspective;
  perspective.setMatrix(1, 0, 0.002, 0, 1, 0, 0, 0, 1);  // the far (right) side shrinks

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image = makeImage(100, 100);
    {
      QPainter painter(&image);
      painter.setTransform(perspective);
      paintShape(painter, ring, c.paint);
    }
    const QPoint hole = perspective.map(QPointF(50, 50)).toPoint();
    const QPoint band = perspective.map(QPointF(17, 50)).toPoint();
    EXPECT_EQ(alphaAt(image, hole.x(), hole.y()), 0.0);
    EXPECT_GT(alphaAt(image, band.x(), band.y()), 0.9);
  }
}

}  // namespace
}  // namespace ui
