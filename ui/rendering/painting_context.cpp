/*
 * Records what render objects paint. canvas() lazily starts a picture, and anything that appends a
 * layer (a child boundary, a pushed container, addLayer) first ends that picture, so the
 * container's children keep paint order: picture, layer, next picture. Repaint boundaries are
 * recorded into their own reused OffsetLayer, which is appended by reference. A clip or transform
 * without compositing stays painter state; if a child then splits the picture, later layers are
 * moved into a wrapper layer with the same state. A paint that throws marks the object and unwinds
 * as PaintAborted to the repainting boundary, which records everything again.
 */
#include "ui/rendering/painting_context.h"

#include "ui/foundation/border_radius.h"
#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/rendering/render_error_box.h"
#include "ui/rendering/render_object.h"

#include <QPainterPath>

namespace ui {

PaintingContext::PaintingContext(ContainerLayer& container, Rect bounds, double pixelRatio)
    : container_(container), bounds_(bounds), recorder_(pixelRatio) {}

// Ends the open picture so that it reaches the container; a child context must go out of scope
// before its layer is used.
PaintingContext::~PaintingContext() { stopRecording(); }

void PaintingContext::repaintCompositedChild(RenderObject& child) {
  // Reuse the layer object: parents hold it and need not repaint themselves.
  if (!child.layer_) child.layer_ = std::make_shared<OffsetLayer>();
  // LayerChildren compares versions, so a parent that repaints treats this recording as changed
  // unless the layer was counted.
  ++child.layer_->version;
  child.needsPaint_ = false;
  const double ratio = child.owner_ ? child.owner_->devicePixelRatio() : 1.0;
  // Each failed attempt marks one more object to paint as an error box, so
  // this ends; what the failed attempt recorded is dropped.
  for (;;) {
    // Drops whatever a failed attempt appended, including the picture its context's destructor
    // flushed while unwinding.
    child.layer_->removeAllChildren();
    try {
      PaintingContext context(*child.layer_, child.paintBounds(), ratio);
      // A layout error takes precedence over a paint error.
      if (!child.layoutError().empty()) {
        paintErrorBox(context.canvas(), child.paintBounds(), child.layoutError());
      } else if (!child.paintError().empty()) {
        paintErrorBox(context.canvas(), child.paintBounds(), child.paintError());
      } else {
        context.paintGuarded(child, Offset{});
      }
      return;
    } catch (const PaintAborted&) {
    }
  }
}

// PaintAborted passes through unchanged, so only the object that actually threw gets marked, not
// its ancestors; anything else is recorded on the child and turned into PaintAborted, so that the
// retry loop in repaintCompositedChild paints it as an error box.
void PaintingContext::paintGuarded(RenderObject& child, Offset offset) {
  try {
    child.paint(*this, offset);
  } catch (const PaintAborted&) {
    throw;
  } catch (...) {
    child.setPaintError(currentExceptionMessage());
    debugPrint("paint error in " + child.debugName() + ": " + child.paintError());
    throw PaintAborted{};
  }
}

QPainter& PaintingContext::canvas() {
  // Nothing is recorded until something draws, so a context that never draws appends no picture.
  if (!recording_) startRecording();
  return painter_;
}

void PaintingContext::startRecording() {
  recording_ = true;
  // paintUnderSavedState compares this counter to learn whether its picture ended while its child
  // painted.
  ++generation_;
  painter_.begin(&recorder_);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PaintingContext::stopRecording() {
  // Repeated calls do nothing, which lets every layer push call this unconditionally.
  if (!recording_) return;
  recording_ = false;
  // Saves left open by a clip or transform whose child pushed a layer: that
  // state is taken over by a wrapping layer (see paintUnderSavedState).
  for (; openSaves_ > 0; --openSaves_) painter_.restore();
  painter_.end();
  DisplayListRef list = recorder_.take();
  // An empty recording adds no layer.
  if (!list->isEmpty()) container_.append(std::make_shared<PictureLayer>(std::move(list)));
}

void PaintingContext::paintChild(RenderObject& child, Offset offset) {
  // A non-boundary child draws into the current picture at `offset`, with an error box taking the
  // place of its paint when it has an error.
  if (!child.isRepaintBoundary()) {
    child.needsPaint_ = false;
    const std::string& error = child.layoutError().empty() ? child.paintError() : child.layoutError();
    if (!error.empty()) {
      paintErrorBox(canvas(), child.paintBounds().shift(offset), error);
      return;
    }
    paintGuarded(child, offset);
    return;
  }
  // The picture drawn so far must end before the child's layer, so the layer paints above it.
  stopRecording();
  // A clean boundary keeps its cached layer; only its offset is updated.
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
    // Scoped so the inner context's destructor appends its last picture before the layer itself is
    // appended.
    PaintingContext child(*layer, bounds_, pixelRatio());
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
  // The clip takes the hint current when it is set; the hint is then turned back on for the
  // child's drawing.
  p.setRenderHint(QPainter::Antialiasing, behavior != Clip::hardEdge);
  p.setClipPath(shifted, Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing, true);
  paintUnderSavedState(painter, offset, [&] { return std::make_shared<ClipLayer>(shifted, behavior); });
}

void PaintingContext::paintUnderSavedState(const PaintFn& painter, Offset offset,
                                           const std::function<std::shared_ptr<ContainerLayer>()>& makeWrapper) {
  ++openSaves_;
  // Taken before the child paints, to tell afterwards whether the picture ended and which layers
  // the child appended.
  const int generation = generation_;
  const size_t firstLayer = container_.children().size();
  painter(*this, offset);
  if (recording_ && generation == generation_) {
    // When the picture did end early, stopRecording already restored this save, so only this path
    // restores it here.
    --openSaves_;
    painter_.restore();
    return;
  }
  // Our picture (if it drew anything) came first and has the state inside
  // it; the child's layers and any later pictures need the wrapper.
  stopRecording();
  size_t first = firstLayer;
  // A picture at `firstLayer` is the one begun under this state, which already holds it, so it
  // stays outside the wrapper.
  if (first < container_.children().size() && dynamic_cast<PictureLayer*>(container_.children()[first].get())) ++first;
  auto wrapper = makeWrapper();
  container_.moveChildrenFrom(first, *wrapper);
  container_.append(std::move(wrapper));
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

// In Qt's row-vector order the left factor applies first: move `offset` to the origin, transform,
// move back; a scale of 2 about (10,10) keeps (10,10) fixed and sends (11,10) to (12,10).
QTransform PaintingContext::transformAbout(Offset offset, const Matrix4& transform) {
  return QTransform::fromTranslate(-offset.dx, -offset.dy) * transform.toQTransform() *
         QTransform::fromTranslate(offset.dx, offset.dy);
}

std::shared_ptr<TransformLayer> PaintingContext::pushTransform(bool needsCompositing, Offset offset,
                                                               const Matrix4& transform, const PaintFn& painter,
                                                               std::shared_ptr<TransformLayer> reuse) {
  // The child paints at `offset` in transformed space; the transform itself
  // is applied about `offset`.
  const QTransform t = transformAbout(offset, transform);
  if (needsCompositing) {
    // A reused layer is emptied and given the new transform, so its identity stays the same for
    // callers that keep it.
    if (reuse) {
      reuse->removeAllChildren();
      reuse->setTransform(t);
    } else {
      reuse = std::make_shared<TransformLayer>(t);
    }
    pushContainer(reuse, offset, painter);
    return reuse;
  }
  QPainter& p = canvas();
  p.save();
  p.setWorldTransform(t, true);
  // Returns null on this path, so a caller's kept layer is dropped.
  paintUnderSavedState(painter, offset, [&] { return std::make_shared<TransformLayer>(t); });
  return nullptr;
}

std::shared_ptr<OpacityLayer> PaintingContext::pushOpacity(Offset offset, int alpha, const Rect& bounds,
                                                           const PaintFn& painter,
                                                           std::shared_ptr<OpacityLayer> reuse) {
  // Fully transparent content is not painted at all, and opaque content is painted straight into
  // this context.
  if (alpha <= 0) return nullptr;
  if (alpha >= 255) {
    painter(*this, offset);
    return nullptr;
  }
  if (reuse) {
    reuse->removeAllChildren();
    reuse->setAlpha(alpha);
    // The bounds move into the container's space, like the clip paths.
    reuse->setBounds(bounds.shift(offset));
  } else {
    reuse = std::make_shared<OpacityLayer>(alpha, bounds.shift(offset));
  }
  pushContainer(reuse, offset, painter);
  return reuse;
}

void PaintingContext::pushEffect(Offset offset, const Rect& bounds, EffectLayer::Effect effect,
                                 const PaintFn& painter) {
  // Effects are always composited, whatever the subtree's compositing needs.
  pushContainer(std::make_shared<EffectLayer>(std::move(effect), bounds.shift(offset)), offset, painter);
}

}  // namespace ui
