// The drawing surface custom painters and the canvas control see: a QPainter
// with save/restore (and save-layer), transforms, clips and draw calls taking
// a Paint. Shapes go through shape_painter.h, layers through
// layer_compositor.h, paths are ui::Path (path.h).
#pragma once

#include "ui/painting/forward.h"
#include "ui/painting/paint.h"
#include "ui/painting/path.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <span>
#include <vector>

class QPainter;

namespace ui {

enum class ClipOp { intersect, difference };

class Canvas {
 public:
  // Draws through `painter`, which must outlive the canvas and stay active.
  explicit Canvas(QPainter& painter);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The painter currently drawn into (an offscreen one inside a save-layer).
  QPainter& painter() { return *current_; }

  void save();
  // Like save, but what is drawn until the matching restore is composited
  // with the paint's alpha, blend mode, colour filter and image filter.
  // `bounds` (nullptr: the clip) limits the layer.
  void saveLayer(const QRectF* bounds, const Paint& paint);
  // Undoes the last save or saveLayer; does nothing when there is none.
  void restore();
  // Restores until `count` saves remain.
  void restoreToCount(int count);
  int saveCount() const { return int(saves_.size()) + 1; }

  void translate(double dx, double dy);
  void scale(double sx, double sy);
  void rotate(double radians);  // clockwise on screen
  void skew(double sx, double sy);
  void transform(const QTransform& matrix);
  QTransform currentTransform() const;

  void clipRect(const QRectF& rect, ClipOp op = ClipOp::intersect, bool antiAlias = true);
  void clipRRect(const QRectF& rect, const CornerRadii& radii, bool antiAlias = true);
  void clipPath(const Path& path, bool antiAlias = true);
  // The clip's bounds in current coordinates (the device when unclipped).
  QRectF localClipBounds() const;

  void drawColor(QColor color, BlendMode mode = BlendMode::srcOver);
  void drawPaint(const Paint& paint);                         // the whole clip
  void drawLine(QPointF p1, QPointF p2, const Paint& paint);  // always stroked
  void drawRect(const QRectF& rect, const Paint& paint);
  void drawRRect(const QRectF& rect, const CornerRadii& radii, const Paint& paint);
  // The area between two rounded rectangles (the inner inside the outer).
  void drawDRRect(const QRectF& outer, const CornerRadii& outerRadii, const QRectF& inner,
                  const CornerRadii& innerRadii, const Paint& paint);
  void drawOval(const QRectF& rect, const Paint& paint);
  void drawCircle(QPointF center, double radius, const Paint& paint);
  // Radians, clockwise on screen; with useCenter the arc is closed through
  // the oval's centre (a pie slice).
  void drawArc(const QRectF& oval, double startAngle, double sweepAngle, bool useCenter, const Paint& paint);
  void drawPath(const Path& path, const Paint& paint);
  // points: a dot per point (square, or round with a round cap) of the stroke
  // width; lines: each pair a segment; polygon: one open polyline.
  void drawPoints(PointMode mode, std::span<const QPointF> points, const Paint& paint);
  void drawImage(const QImage& image, QPointF topLeft, const Paint& paint);
  void drawImageRect(const QImage& image, const QRectF& source, const QRectF& target, const Paint& paint);
  // The shadow of `path` raised to `elevation` in `color` (its alpha scales
  // both the ambient and the key shadow).
  void drawShadow(const Path& path, QColor color, double elevation, bool transparentOccluder);

  // Restores save() and restore() around a scope.
  class SaveGuard {
   public:
    explicit SaveGuard(Canvas& canvas) : canvas_(canvas), count_(canvas.saveCount()) { canvas_.save(); }
    ~SaveGuard() { canvas_.restoreToCount(count_); }
    SaveGuard(const SaveGuard&) = delete;
    SaveGuard& operator=(const SaveGuard&) = delete;

   private:
    Canvas& canvas_;
    int count_;
  };

 private:
  struct SaveEntry {
    std::unique_ptr<OffscreenLayer> layer;  // set for a save-layer
    Paint paint;
    QPainter* parent = nullptr;
  };

  QPainter* current_;
  std::vector<SaveEntry> saves_;
};

// Shadow geometry for an elevation: key light from above, ambient all round.
struct ElevationShadow {
  double ambientSigma, ambientAlpha;
  double spotSigma, spotAlpha, spotOffsetY;
};
ElevationShadow elevationShadow(double elevation);

}  // namespace ui
