/*
 * Intersects a painter's clip with a path, either directly as an anti-aliased clip path or, for a
 * hard clip, as a region of whole device pixels. pixelRegion takes the path already in device
 * space and rasterises it without anti-aliasing. clipToPath then installs that region under a
 * temporary transform so that it is read in pixels.
 */
#include "ui/painting/clip.h"

#include "ui/painting/pixel_space.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <vector>

namespace ui {
namespace {

// The device pixels whose centres are inside `devicePath`, within `area`.
QRegion pixelRegion(const QPainterPath& devicePath, const QRect& area) {
  const QRectF bounds = devicePath.boundingRect();
  // An axis-aligned rectangle needs no rasterising.
  if (devicePath.elementCount() == 5 && devicePath == [&] {
        QPainterPath r;
        r.addRect(bounds);
        return r;
      }()) {
    // ceil(x - 0.5) picks the first pixel whose centre lies at or past an edge: bounds from 2.3 to
    // 5.5 give pixels 2 to 4.
    const int l = int(std::ceil(bounds.left() - 0.5)), t = int(std::ceil(bounds.top() - 0.5));
    const int r = int(std::ceil(bounds.right() - 0.5)), b = int(std::ceil(bounds.bottom() - 0.5));
    return QRegion(QRect(l, t, r - l, b - t)) & area;
  }
  const QRect box = bounds.toAlignedRect() & area;
  if (box.isEmpty()) return {};
  QImage mask(box.size(), QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter m(&mask);
    m.translate(-box.x(), -box.y());
    m.fillPath(devicePath, Qt::white);  // aliased: pixel centres decide
  }
  std::vector<QRect> runs;
  for (int y = 0; y < mask.height(); ++y) {
    const uchar* row = mask.constScanLine(y);
    for (int x = 0; x < mask.width();) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < mask.width() && row[x]) ++x;
      // Each run of covered pixels in a row becomes a rectangle one pixel high.
      runs.emplace_back(box.x() + start, box.y() + y, x - start, 1);
    }
  }
  QRegion region;
  if (!runs.empty()) region.setRects(runs.data(), int(runs.size()));
  return region;
}

}  // namespace

void clipToPath(QPainter& painter, const QPainterPath& path, bool antiAlias) {
  if (antiAlias) {
    painter.setClipPath(path, Qt::IntersectClip);
    return;
  }
  // The region is limited to the path's device bounds padded by one unit.
  const QRect area = deviceRectFor(painter, path.boundingRect().adjusted(-1, -1, 1, 1));
  const QRegion region = pixelRegion(pixelTransform(painter).map(path), area);
  // Set it in pixels: under the world transform that cancels the pixel ratio.
  const QTransform world = painter.worldTransform();
  const double s = 1 / pixelRatioOf(painter);
  painter.setWorldTransform(QTransform::fromScale(s, s));
  painter.setClipRegion(region, Qt::IntersectClip);
  // The world transform is put back, so only the clip changes.
  painter.setWorldTransform(world);
}

}  // namespace ui
