// A display list must replay exactly what was painted while recording it,
// inside whatever clip, transform and opacity the replaying painter has.
#include "ui/painting/display_list_recorder.h"

#include "tests/ui/painting/paint_test_support.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>

namespace ui {
namespace {

using Draw = std::function<void(QPainter&)>;

// Each case is painted twice, once directly and once through a recording, and the two images must
// match exactly.
struct Case {
  const char* name;
  Draw draw;
};

// Whatever the painter held before, as the frame compositor's painter does.
void frame(QPainter& p) {
  // Translation, clip and opacity must still apply to a replay. Pen, brush and antialiasing must
  // not leak into it, and replayed() checks that the pen and transform come back afterwards.
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(7, 5);
  p.setClipRect(QRectF(0, 0, 70, 60));
  p.setOpacity(0.8);
  p.setPen(QPen(Qt::red, 5));
  p.setBrush(Qt::yellow);
}

// Paints the case under the same outer frame, but resets pen, brush and antialiasing to a fresh
// painter's defaults, so the pixels are comparable with a replay that starts from the recorder's
// fresh painter.
QImage direct(const Draw& draw) {
  QImage image = test::makeImage(100, 80, Qt::white);
  QPainter p(&image);
  frame(p);
  // What a fresh painter starts with (the recording's start).
  p.setPen(QPen());
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  draw(p);
  return image;
}

QImage replayed(const Draw& draw) {
  DisplayListRecorder recorder;
  {
    // The scope ends the recording painter before take() collects what it painted.
    QPainter p(&recorder);
    draw(p);
  }
  const DisplayListRef list = recorder.take();
  QImage image = test::makeImage(100, 80, Qt::white);
  QPainter p(&image);
  frame(p);
  list->replay(p);
  // The painter's own state is back afterwards.
  EXPECT_EQ(p.pen(), QPen(Qt::red, 5));
  EXPECT_EQ(p.worldTransform(), QTransform::fromTranslate(7, 5));
  EXPECT_DOUBLE_EQ(p.opacity(), 0.8);
  return image;
}

QGlyphRun shapedText(const QString& text) {
  QFont font("Roboto");
  font.setPixelSize(14);
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  // value(0) returns an empty glyph run if the layout produced none.
  return layout.glyphRuns().value(0);
}

std::vector<Case> cases() {
  return {
      {"rects, integer and floating",
       [](QPainter& p) {
         p.setPen(QPen(Qt::blue, 3));
         p.drawRect(QRect(5, 5, 20, 10));
         // Antialiasing is switched on partway through, so the recording must carry state changes
         // between draws, not only at its start.
         p.setRenderHint(QPainter::Antialiasing);
         p.drawRect(QRectF(30.5, 5.25, 20, 10));
       }},
      {"path, ellipse, polygon, polyline and points",
       [](QPainter& p) {
         p.setRenderHint(QPainter::Antialiasing);
         p.setBrush(QColor(0, 128, 0, 200));
         QPainterPath path;
         path.moveTo(5, 50);
         path.cubicTo(20, 10, 40, 70, 60, 30);
         p.drawPath(path);
         p.drawEllipse(QRectF(40, 40, 30, 20));
         p.drawPolygon(QPolygonF({{5, 5}, {30, 10}, {10, 30}}), Qt::OddEvenFill);
         p.drawPolyline(QPolygon({{60, 5}, {70, 20}, {65, 30}}));
         p.drawPoints(QPolygonF({{2.5, 70}, {6, 71}}));
         p.drawLine(QLineF(0, 0, 90, 75));
       }},
      {"clip replaced, cleared by restore, and intersected under a transform",
       [](QPainter& p) {
         p.save();
         p.setClipRect(QRectF(10, 10, 30, 30));
         // ReplaceClip discards the earlier 10,10 clip. The restore() below then removes this clip
         // entirely, so the cyan fill is limited only by the frame's clip.
         p.setClipRect(QRectF(20, 20, 40, 40), Qt::ReplaceClip);
         p.fillRect(QRectF(0, 0, 100, 80), Qt::magenta);
         p.restore();
         p.fillRect(QRectF(0, 0, 8, 8), Qt::cyan);
         p.rotate(10);
         // The intersected clip rectangle lies in the rotated coordinate system, so the recording
         // has to keep clip and transform in order.
         p.setClipRect(QRectF(30, 0, 20, 20), Qt::IntersectClip);
         p.fillRect(QRectF(0, 0, 100, 80), Qt::darkGreen);
       }},
      {"antialiased path clip, opacity and composition mode",
       [](QPainter& p) {
         p.setRenderHint(QPainter::Antialiasing);
         QPainterPath circle;
         circle.addEllipse(QRectF(10, 10, 40, 40));
         p.setClipPath(circle);
         p.setOpacity(p.opacity() * 0.5);  // relative, as a replay's is
         p.fillRect(QRectF(0, 0, 60, 60), Qt::blue);
         p.setCompositionMode(QPainter::CompositionMode_Multiply);
         p.fillRect(QRectF(20, 20, 60, 60), Qt::red);
       }},
      {"image and text, shaped and unshaped",
       [](QPainter& p) {
         QImage image = test::makeImage(8, 8, Qt::darkRed);
         p.drawImage(QRectF(60, 50, 16, 16), image);
         p.setPen(Qt::darkBlue);
         // The glyph run is shaped before painting, whereas the drawText() call below shapes
         // "World" at paint time; both must replay identically.
         drawGlyphRun(p, QPointF(5, 20), shapedText("Hello"));
         QFont font("Roboto");
         font.setPixelSize(12);
         p.setFont(font);
         p.drawText(QPointF(5, 45), "World");
       }},
  };
}

TEST(DisplayList, ReplaysWhatWasPaintedInsideTheReplayingPaintersState) {
  // QImage equality compares every pixel, so any difference from direct painting fails the case.
  for (const Case& c : cases()) EXPECT_EQ(replayed(c.draw), direct(c.draw)) << c.name;
}

TEST(DisplayList, BoundsCoverStrokesAndTransformedDrawing) {
  DisplayListRecorder recorder;
  {
    QPainter p(&recorder);
    p.setPen(QPen(Qt::black, 10));
    // With the default square cap, a 10-wide pen on this line covers x 5..55 and y 5..15, which is
    // exactly the rectangle checked below.
    p.drawLine(QPointF(10, 10), QPointF(50, 10));
    p.translate(100, 100);
    // The translation moves this fill to 100..110 in recording coordinates, so bounds must be
    // computed after transforming.
    p.fillRect(QRectF(0, 0, 10, 10), Qt::black);
  }
  const QRectF bounds = recorder.take()->bounds();
  EXPECT_TRUE(bounds.contains(QRectF(5, 5, 50, 10)));
  EXPECT_TRUE(bounds.contains(QRectF(100, 100, 10, 10)));
  // Nothing painted, nothing covered.
  {
    QPainter p(&recorder);
  }
  // The recorder is reused after take(), so take() has to leave it ready to record again.
  EXPECT_FALSE(recorder.take()->bounds().isValid());
}

}  // namespace
}  // namespace ui
