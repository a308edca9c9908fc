#include "ui/rendering/layer.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace ui {

PictureLayer::PictureLayer(QPicture picture) : picture_(std::move(picture)) {
  const QRect r = picture_.boundingRect();
  if (r.isValid()) {
    recorded_ = QRectF(r);
    bounds_ = recorded_.adjusted(-2, -2, 2, 2);
  }
}

std::optional<Rect> PictureLayer::paintedBounds() const {
  if (!recorded_.isValid()) return std::nullopt;
  return Rect::fromQRectF(recorded_);
}

void PictureLayer::composite(QPainter& painter) const {
  if (bounds_.isValid() && painter.hasClipping() && painter.worldTransform().type() <= QTransform::TxScale &&
      !painter.clipBoundingRect().intersects(bounds_))
    return;
  painter.drawPicture(QPointF(0, 0), picture_);
}

void ContainerLayer::compositeChildren(QPainter& painter) const {
  for (const auto& child : children_) child->composite(painter);
}

std::optional<Rect> ContainerLayer::childrenBounds() const {
  std::optional<Rect> out;
  for (const auto& child : children_) {
    if (const auto b = child->paintedBounds()) out = out ? out->expandToInclude(*b) : *b;
  }
  return out;
}

std::optional<Rect> OffsetLayer::paintedBounds() const {
  const auto b = childrenBounds();
  return b ? std::optional(b->shift(offset)) : std::nullopt;
}

std::optional<Rect> TransformLayer::paintedBounds() const {
  const auto b = childrenBounds();
  return b ? std::optional(Rect::fromQRectF(transform_.mapRect(b->toQRectF()))) : std::nullopt;
}

std::optional<Rect> ClipLayer::paintedBounds() const {
  const auto b = childrenBounds();
  if (!b || behavior_ == Clip::none) return b;
  const Rect clipped = b->intersect(Rect::fromQRectF(path_.boundingRect()));
  return clipped.isEmpty() ? std::nullopt : std::optional(clipped);
}

std::optional<Rect> OpacityLayer::paintedBounds() const { return alpha_ > 0 ? childrenBounds() : std::nullopt; }

std::optional<Rect> EffectLayer::paintedBounds() const {
  // An effect may draw anywhere in its bounds (a backdrop filter draws with
  // no children at all).
  const auto b = childrenBounds();
  return b ? b->expandToInclude(bounds_) : bounds_;
}

void OffsetLayer::composite(QPainter& painter) const {
  if (offset == Offset{}) {
    compositeChildren(painter);
    return;
  }
  const QTransform saved = painter.worldTransform();
  painter.translate(offset.dx, offset.dy);
  compositeChildren(painter);
  painter.setWorldTransform(saved);
}

void TransformLayer::composite(QPainter& painter) const {
  painter.save();
  painter.setWorldTransform(transform_, true);
  compositeChildren(painter);
  painter.restore();
}

void ClipLayer::composite(QPainter& painter) const {
  painter.save();
  if (behavior_ == Clip::hardEdge) {
    // Qt antialiases a path clip whenever the clipped drawing is
    // antialiased; a hard edge needs a pixel region (in device pixels).
    QRegion region;
    for (const QPolygonF& poly : painter.deviceTransform().map(path_).toFillPolygons())
      region += QRegion(poly.toPolygon(), Qt::WindingFill);
    const QTransform saved = painter.worldTransform();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setWorldTransform(QTransform::fromScale(1.0 / dpr, 1.0 / dpr));
    painter.setClipRegion(region, Qt::IntersectClip);
    painter.setWorldTransform(saved);
  } else {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipPath(path_, Qt::IntersectClip);
  }
  compositeChildren(painter);
  painter.restore();
}

void OpacityLayer::composite(QPainter& painter) const {
  if (alpha_ <= 0) return;
  if (alpha_ >= 255) {
    compositeChildren(painter);
    return;
  }
  compositeOffscreen(
      painter, bounds_.toQRectF(), [this](QPainter& p) { compositeChildren(p); },
      [this](QPainter& p, const QImage& image, QPoint origin) {
        p.setOpacity(alpha_ / 255.0);
        p.drawImage(origin, image);
      });
}

void EffectLayer::composite(QPainter& painter) const {
  if (!effect_) {
    compositeChildren(painter);
    return;
  }
  effect_(painter, bounds_.toQRectF(), [this](QPainter& p) { compositeChildren(p); });
}

void compositeOffscreen(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& paint,
                        const std::function<void(QPainter&, const QImage&, QPoint)>& drawBack) {
  QPaintDevice* device = painter.device();
  if (!device) return;
  const double dpr = device->devicePixelRatioF();
  // 1. Where the bounds land in device pixels, limited to the device and clip.
  const QTransform toDevice = painter.deviceTransform();
  QRect area = toDevice.mapRect(bounds).toAlignedRect();
  QRect deviceRect(0, 0, int(std::ceil(device->width() * dpr)), int(std::ceil(device->height() * dpr)));
  area &= deviceRect;
  if (painter.hasClipping()) {
    const QRectF clip = painter.clipBoundingRect();
    area &= toDevice.mapRect(clip).toAlignedRect();
  }
  if (area.isEmpty()) return;
  // 2. Paint the content in device pixels into a transparent image.
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter offscreen(&image);
    offscreen.setRenderHints(painter.renderHints());
    offscreen.setTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
    paint(offscreen);
  }
  // 3. Draw it back pixel-aligned: world space scaled down so one image pixel
  //    is one device pixel.
  painter.save();
  painter.setWorldTransform(QTransform::fromScale(1.0 / dpr, 1.0 / dpr));
  drawBack(painter, image, area.topLeft());
  painter.restore();
}

}  // namespace ui
