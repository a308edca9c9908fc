#include "ui/painting/pixel_space.h"

#include "ui/painting/display_list_recorder.h"

#include <QImage>
#include <cmath>

namespace ui {
namespace {

bool paintsIntoImage(const QPainter& p) {
  const QPaintDevice* d = p.device();
  return d && d->devType() == QInternal::Image;
}

// The ratio a recording makes its offscreen pixels at (1 for other devices
// that are not images).
double recordingRatioOf(const QPainter& painter) {
  const DisplayListRecorder* recorder = DisplayListRecorder::of(painter);
  return recorder ? recorder->pixelRatio() : 1.0;
}

}  // namespace

double pixelRatioOf(const QPainter& painter) {
  if (paintsIntoImage(painter)) return painter.device()->devicePixelRatio();
  return recordingRatioOf(painter);
}

QTransform pixelTransform(const QPainter& painter) {
  if (paintsIntoImage(painter)) return painter.deviceTransform();
  const double r = recordingRatioOf(painter);
  return painter.deviceTransform() * QTransform::fromScale(r, r);
}

QRect deviceRectFor(const QPainter& painter, const QRectF& userBounds) {
  const QTransform toPixels = pixelTransform(painter);
  const QRectF mapped = toPixels.mapRect(userBounds);
  if (!std::isfinite(mapped.left()) || !std::isfinite(mapped.top()) || !std::isfinite(mapped.right()) ||
      !std::isfinite(mapped.bottom()))
    return {};
  QRect r;
  if (paintsIntoImage(painter)) {
    r = mapped.intersected(static_cast<const QImage*>(painter.device())->rect()).toAlignedRect();
  } else {
    // A recording has no size: a draw anywhere is fine, but no piece of
    // offscreen work grows past a window's worth of pixels (from the side
    // nearest the origin), so unbounded draws cannot ask for gigabytes.
    constexpr double kMaxSide = 4608, kNear = -512;
    QRectF bounded = mapped.intersected(QRectF(-1e7, -1e7, 2e7, 2e7));
    if (bounded.width() > kMaxSide) {
      bounded.setLeft(std::max(bounded.left(), std::min(kNear, bounded.right() - kMaxSide)));
      bounded.setWidth(std::min(bounded.width(), kMaxSide));
    }
    if (bounded.height() > kMaxSide) {
      bounded.setTop(std::max(bounded.top(), std::min(kNear, bounded.bottom() - kMaxSide)));
      bounded.setHeight(std::min(bounded.height(), kMaxSide));
    }
    r = bounded.toAlignedRect();
  }
  if (painter.hasClipping()) {
    // The clip is kept in the painter's current coordinates.
    r &= toPixels.mapRect(painter.clipBoundingRect()).toAlignedRect();
  }
  return r;
}

void drawPixels(QPainter& painter, const QImage& pixels, QPoint pos, QPainter::CompositionMode mode, double opacity) {
  if (pixels.isNull()) return;
  QImage image = pixels;
  image.setDevicePixelRatio(1.0);
  // Undo the device's own ratio and the recording ratio: one image pixel on
  // one target pixel.
  const double ratio = pixelRatioOf(painter);
  const double deviceRatio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
  const double s = paintsIntoImage(painter) ? 1.0 / deviceRatio : 1.0 / ratio;
  painter.save();
  painter.setWorldTransform(QTransform::fromScale(s, s));
  painter.setOpacity(painter.opacity() * opacity);
  painter.setCompositionMode(mode);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !paintsIntoImage(painter));
  painter.drawImage(QPointF(pos), image);
  painter.restore();
}

}  // namespace ui
