/*
 * Implements compositing, painted bounds and content hashing for each layer kind. Containers wrap
 * their children in a painter state change and undo it afterwards. Bounds are the children's
 * bounds mapped into the parent's space. Hashes mix a layer's properties before its children's,
 * and OpacityLayer compares them to reuse its image. Effect layers hash a per-instance serial
 * instead of their function.
 */
#include "ui/rendering/layer.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>

#include <atomic>
#include <cmath>

namespace ui {

namespace {

// Order-dependent: the same values in another order give another seed, so child order counts.
void mix(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }
void mix(size_t& seed, double value) { mix(seed, std::hash<double>{}(value)); }
void mix(size_t& seed, const QTransform& t) {
  for (double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()}) mix(seed, v);
}

// Each EffectLayer takes the next value, so no two share a serial.
std::atomic<uint64_t> gNextEffectSerial{1};

}  // namespace

PictureLayer::PictureLayer(DisplayListRef list) : list_(std::move(list)) {
  // Two units per side cover antialiased edges past the recorded bounds. Invalid recorded bounds
  // leave bounds_ invalid, which turns culling off.
  if (list_->bounds().isValid()) bounds_ = list_->bounds().adjusted(-2, -2, 2, 2);
}

std::optional<Rect> PictureLayer::paintedBounds() const {
  if (!list_->bounds().isValid()) return std::nullopt;
  return Rect::fromQRectF(list_->bounds());
}

void PictureLayer::composite(QPainter& painter) const {
  // Skips only with a clip, at most a translate or scale, and padded bounds that miss the clip's
  // bounding rect; otherwise the list replays.
  if (bounds_.isValid() && painter.hasClipping() && painter.worldTransform().type() <= QTransform::TxScale &&
      !painter.clipBoundingRect().intersects(bounds_))
    return;
  list_->replay(painter);
}

// Only the list's id is mixed, not its commands.
void PictureLayer::hashContent(size_t& seed) const { mix(seed, size_t(list_->id())); }

void ContainerLayer::hashContent(size_t& seed) const {
  // The count goes in first, so the same children split differently across containers give another
  // seed.
  mix(seed, children_.size());
  for (const auto& child : children_) child->hashContent(seed);
}

void OffsetLayer::hashContent(size_t& seed) const {
  mix(seed, offset.dx);
  mix(seed, offset.dy);
  ContainerLayer::hashContent(seed);
}

void TransformLayer::hashContent(size_t& seed) const {
  mix(seed, transform_);
  ContainerLayer::hashContent(seed);
}

void ClipLayer::hashContent(size_t& seed) const {
  // Every element's type and point is mixed, so two shapes with the same bounding box still hash
  // apart.
  mix(seed, size_t(behavior_));
  mix(seed, size_t(path_.fillRule()));
  for (int i = 0; i < path_.elementCount(); ++i) {
    const QPainterPath::Element e = path_.elementAt(i);
    mix(seed, size_t(e.type));
    mix(seed, e.x);
    mix(seed, e.y);
  }
  ContainerLayer::hashContent(seed);
}

void OpacityLayer::hashContent(size_t& seed) const {
  // Alpha is mixed here for parents, but composite() compares only the container hash, so an alpha
  // change alone keeps the cached image.
  mix(seed, size_t(alpha_));
  mix(seed, bounds_.left);
  mix(seed, bounds_.top);
  mix(seed, bounds_.right);
  mix(seed, bounds_.bottom);
  ContainerLayer::hashContent(seed);
}

EffectLayer::EffectLayer(Effect effect, Rect bounds)
    : effect_(std::move(effect)), bounds_(bounds), serial_(gNextEffectSerial++) {}

void EffectLayer::hashContent(size_t& seed) const {
  mix(seed, size_t(serial_));
  ContainerLayer::hashContent(seed);
}

void ContainerLayer::moveChildrenFrom(size_t index, ContainerLayer& to) {
  if (index >= children_.size()) return;
  for (size_t i = index; i < children_.size(); ++i) to.children_.push_back(std::move(children_[i]));
  children_.resize(index);
}

void ContainerLayer::compositeChildren(QPainter& painter) const {
  for (const auto& child : children_) child->composite(painter);
}

std::optional<Rect> ContainerLayer::childrenBounds() const {
  std::optional<Rect> out;
  for (const auto& child : children_) {
    // Children without bounds are skipped; if none have any, the result is nullopt.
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
  // This is the bounding box of the mapped rectangle: a 10×10 square rotated 45° gives about
  // 14.1×14.1.
  return b ? std::optional(Rect::fromQRectF(transform_.mapRect(b->toQRectF()))) : std::nullopt;
}

std::optional<Rect> ClipLayer::paintedBounds() const {
  const auto b = childrenBounds();
  if (!b || behavior_ == Clip::none) return b;
  // Cut to the path's bounding box; an empty overlap means nothing is drawn.
  const Rect clipped = b->intersect(Rect::fromQRectF(path_.boundingRect()));
  return clipped.isEmpty() ? std::nullopt : std::optional(clipped);
}

std::optional<Rect> OpacityLayer::paintedBounds() const { return alpha_ > 0 ? childrenBounds() : std::nullopt; }

std::optional<Rect> EffectLayer::paintedBounds() const {
  // An effect may draw anywhere in its bounds (a backdrop filter draws with
  // no children at all).
  const auto b = childrenBounds();
  // Children at (0,0)-(10,10) and bounds (5,5)-(20,20) give (0,0)-(20,20).
  return b ? b->expandToInclude(bounds_) : bounds_;
}

void OffsetLayer::composite(QPainter& painter) const {
  if (offset == Offset{}) {
    compositeChildren(painter);
    return;
  }
  // Only the world transform changes, so only it is saved and put back.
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
    // The path is mapped to device pixels and each fill polygon is rounded to integer points;
    // their union is the hard-edged region.
    for (const QPolygonF& poly : painter.deviceTransform().map(path_).toFillPolygons())
      region += QRegion(poly.toPolygon(), Qt::WindingFill);
    const QTransform saved = painter.worldTransform();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The region passes through the world transform, so the 1/dpr scale lets the device-pixel
    // region land unchanged.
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
  QPaintDevice* device = painter.device();
  if (!device) return;
  const double dpr = device->devicePixelRatioF();
  // 1. The children in device pixels over the bounds within the device. Not
  //    limited to the clip: the image is kept for frames damaged elsewhere.
  const QTransform toDevice = painter.deviceTransform();
  // Physical size: a 400×300 device at ratio 1.5 gives 600×450.
  const QRect deviceRect(0, 0, int(std::ceil(device->width() * dpr)), int(std::ceil(device->height() * dpr)));
  const QRect area = toDevice.mapRect(bounds_.toQRectF()).toAlignedRect() & deviceRect;
  if (area.isEmpty()) return;
  size_t content = 0;
  ContainerLayer::hashContent(content);
  // The cache is redrawn when the area moves or resizes, the transform changes or the children's
  // hash changes.
  if (cached_.isNull() || cached_.size() != area.size() || cachedOrigin_ != area.topLeft() ||
      cachedTransform_ != toDevice || cachedContent_ != content) {
    if (cached_.size() != area.size()) cached_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    cached_.fill(Qt::transparent);
    {
      // Scoped so this painter ends before cached_ is drawn below.
      QPainter offscreen(&cached_);
      offscreen.setRenderHints(painter.renderHints());
      // Shifts the area's top-left to the image origin.
      offscreen.setTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
      compositeChildren(offscreen);
    }
    cachedOrigin_ = area.topLeft();
    cachedTransform_ = toDevice;
    cachedContent_ = content;
  }
  // 2. Back through the clip, pixel-aligned, with the alpha.
  painter.save();
  // The same 1/dpr scale draws the image 1:1 at its device-pixel origin, through the painter's
  // current clip.
  painter.setWorldTransform(QTransform::fromScale(1.0 / dpr, 1.0 / dpr));
  painter.setOpacity(alpha_ / 255.0);
  painter.drawImage(cachedOrigin_, cached_);
  painter.restore();
}

void EffectLayer::composite(QPainter& painter) const {
  if (!effect_) {
    compositeChildren(painter);
    return;
  }
  // The effect gets a callback that composites the children onto whichever painter it passes,
  // offscreen or not at all.
  effect_(painter, bounds_.toQRectF(), [this](QPainter& p) { compositeChildren(p); });
}

}  // namespace ui
