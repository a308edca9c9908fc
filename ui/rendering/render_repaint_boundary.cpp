#include "ui/rendering/render_repaint_boundary.h"

#include "ui/rendering/layer.h"
#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

QImage RenderRepaintBoundary::toImage(double pixelRatio) const {
  const Size s = size();
  const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
  QImage image(int(std::ceil(s.width * ratio)), int(std::ceil(s.height * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  if (layer()) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The layer's own offset places it in the parent; capture at the origin.
    for (const auto& child : layer()->children()) child->composite(p);
  }
  return image;
}

}  // namespace ui
