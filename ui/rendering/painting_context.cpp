#include "ui/rendering/painting_context.h"

#include "ui/foundation/border_radius.h"
#include "ui/painting/pixel_space.h"
#include "ui/rendering/render_error_box.h"
#include "ui/rendering/render_object.h"

#include <QPainterPath>

namespace ui {

namespace {
double gDevicePixelRatio = 1.0;
}

double PaintingContext::devicePixelRatio() { return gDevicePixelRatio; }
void PaintingContext::setDevicePixelRatio(double dpr) {
  gDevicePixelRatio = dpr > 0 ? dpr : 1.0;
  // Offscreen work inside recorded pictures is done in the target's pixels,
  // so that it replays crisp on a high-density screen.
  setRecordingPixelRatio(gDevicePixelRatio);
}

PaintingContext::PaintingContext(ContainerLayer& container, Rect bounds) : container_(container), bounds_(bounds) {}

PaintingContext::~PaintingContext() { stopRecording(); }

void PaintingContext::repaintCompositedChild(RenderObject& child) {
  // Reuse the layer object: parents hold it and need not repaint themselves.
  if (!child.layer_) child.layer_ = std::make_shared<OffsetLayer>();
  child.layer_->removeAllChildren();
  child.needsPaint_ = false;
  PaintingContext context(*child.layer_, child.paintBounds());
  if (!child.layoutError().empty()) {
    paintErrorBox(context.canvas(), child.paintBounds(), child.layoutError());
    return;
  }
  child.paint(context, Offset{});
}

QPainter& PaintingContext::canvas() {
  if (!picture_) startRecording();
  return painter_;
}

void PaintingContext::startRecording() {
  picture_.emplace();
  ++generation_;
  painter_.begin(&*picture_);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PaintingContext::stopRecording() {
  if (!picture_) return;
  painter_.end();
  container_.append(std::make_shared<PictureLayer>(std::move(*picture_)));
  picture_.reset();
}

void PaintingContext::paintChild(RenderObject& child, Offset offset) {
  if (!child.isRepaintBoundary()) {
    child.needsPaint_ = false;
    if (!child.layoutError().empty()) {
      paintErrorBox(canvas(), child.paintBounds().shift(offset), child.layoutError());
      return;
    }
    child.paint(*this, offset);
    return;
  }
  stopRecording();
  if (child.needsPaint_ || !child.layer_) repaintCompositedChild(child);
  child.layer_->offset = offset;
  container_.append(child.layer_);
}

void PaintingContext::addLayer(LayerRef layer) {
  stopRecording();
  container_.append(std::move(layer));
}

void PaintingContext::pushContainer(std::shared_ptr<ContainerLayer> layer, Offset offset, const PaintFn& painter) {
  stopRecording();
  {
    PaintingContext child(*layer, bounds_);
    painter(child, offset);
  }
  container_.append(std::move(layer));
}

void PaintingContext::paintClipped(const QPainterPath& path, Offset offset, const PaintFn& painter, Clip behavior,
                                   bool needsCompositing) {
  if (behavior == Clip::none) {
    painter(*this, offset);
    return;
  }
  const QPainterPath shifted = path.translated(offset.dx, offset.dy);
  // A recorded picture replays the clip under whatever antialiasing hint is
  // current at the next draw, so a hard-edged clip needs its own layer,
  // where the hint is set at composite time.
  if (needsCompositing || behavior == Clip::hardEdge) {
    pushContainer(std::make_shared<ClipLayer>(shifted, behavior), offset, painter);
    return;
  }
  QPainter& p = canvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, behavior != Clip::hardEdge);
  p.setClipPath(shifted, Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing, true);
  const int generation = generation_;
  painter(*this, offset);
  // A child that pushed a layer ended our picture (and the save with it).
  if (picture_ && generation == generation_) p.restore();
}

void PaintingContext::pushClipRect(bool needsCompositing, Offset offset, const Rect& clip, const PaintFn& painter,
                                   Clip behavior) {
  QPainterPath path;
  path.addRect(clip.toQRectF());
  paintClipped(path, offset, painter, behavior, needsCompositing);
}

void PaintingContext::pushClipRRect(bool needsCompositing, Offset offset, const RRect& clip, const PaintFn& painter,
                                    Clip behavior) {
  paintClipped(clip.toPath(), offset, painter, behavior, needsCompositing);
}

void PaintingContext::pushClipPath(bool needsCompositing, Offset offset, const QPainterPath& clip,
                                   const PaintFn& painter, Clip behavior) {
  paintClipped(clip, offset, painter, behavior, needsCompositing);
}

void PaintingContext::pushTransform(bool needsCompositing, Offset offset, const Matrix4& transform,
                                    const PaintFn& painter) {
  // The child paints at `offset` in transformed space; the transform itself
  // is applied about `offset`.
  const QTransform t = QTransform::fromTranslate(-offset.dx, -offset.dy) * transform.toQTransform() *
                       QTransform::fromTranslate(offset.dx, offset.dy);
  if (needsCompositing) {
    pushContainer(std::make_shared<TransformLayer>(t), offset, painter);
    return;
  }
  QPainter& p = canvas();
  p.save();
  p.setWorldTransform(t, true);
  const int generation = generation_;
  painter(*this, offset);
  if (picture_ && generation == generation_) p.restore();
}

void PaintingContext::pushOpacity(Offset offset, int alpha, const Rect& bounds, const PaintFn& painter) {
  if (alpha <= 0) return;
  if (alpha >= 255) {
    painter(*this, offset);
    return;
  }
  pushContainer(std::make_shared<OpacityLayer>(alpha, bounds.shift(offset)), offset, painter);
}

void PaintingContext::pushEffect(Offset offset, const Rect& bounds, EffectLayer::Effect effect,
                                 const PaintFn& painter) {
  pushContainer(std::make_shared<EffectLayer>(std::move(effect), bounds.shift(offset)), offset, painter);
}

}  // namespace ui
