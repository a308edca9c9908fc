/*
 * Paints a single child through effectiveTransform, which applies the configured matrix around a
 * pivot built from origin and alignment. A transform that is a pure translation paints the child
 * directly at a shifted offset and drops any layer. Any other transform pushes a transform layer,
 * which is kept in transformLayer_ and handed back for reuse on the next paint. While that layer
 * exists and paint is clean, setConfig only updates the layer's matrix and reports the damaged
 * area instead of repainting. Hit testing and applyPaintTransform use the same matrix.
 */
#include "ui/rendering/render_transform.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/layer.h"
#include "ui/rendering/painting_context.h"
#include "ui/rendering/pipeline_owner.h"

#include <numbers>

namespace ui {

void RenderTransform::setConfig(const Config& config) {
  if (config == config_) return;
  // The old painted bounds are read before the config changes, so the area the layer used to cover
  // is also marked as damaged.
  const auto painted = transformLayer_ ? transformLayer_->paintedBounds() : std::nullopt;
  config_ = config;
  const Matrix4 m = effectiveTransform();
  // A full repaint is used when there is no layer, a repaint is already pending, the node is
  // detached, or the new matrix is a pure translation, because paint then discards the layer.
  if (!transformLayer_ || needsPaint() || !owner() || m.asTranslation()) {
    markNeedsPaint();
    return;
  }
  // The recorded content stays; the layer moves it, and what it covered
  // before and covers now is composited again.
  transformLayer_->setTransform(PaintingContext::transformAbout(layerOffset_, m));
  const Matrix4 toRoot = getTransformTo(nullptr);
  // Damage covers the box in root coordinates plus the layer's old and new painted bounds, shifted
  // from layer space back by layerOffset_.
  Rect damage = toRoot.mapRect(Rect::fromOffsetSize({}, size()));
  for (const auto& b : {painted, transformLayer_->paintedBounds()})
    if (b) damage = damage.expandToInclude(toRoot.mapRect(b->shift(-layerOffset_)));
  owner()->addCompositeDamage(damage);
}

Matrix4 RenderTransform::effectiveTransform() const {
  // The pivot adds origin and the alignment point. With alignment at the centre of a 100x50 box
  // and no origin, the pivot is (50, 25), so a rotation turns about the box's centre.
  Offset pivot = config_.origin.value_or(Offset{});
  if (config_.alignment) pivot += config_.alignment->resolve(config_.textDirection).alongSize(size());
  if (pivot == Offset{}) return config_.transform;
  return Matrix4::translation(pivot.dx, pivot.dy) * config_.transform * Matrix4::translation(-pivot.dx, -pivot.dy);
}

void RenderTransform::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  const Matrix4 m = effectiveTransform();
  if (auto t = m.asTranslation()) {
    // Dropping the layer makes a later setConfig repaint fully rather than try to update a layer
    // that no longer exists.
    transformLayer_.reset();
    context.paintChild(*ch, offset + *t);
    return;
  }
  // Stored so setConfig can rebuild the layer's matrix about the same offset.
  layerOffset_ = offset;
  transformLayer_ = context.pushTransform(
      needsCompositing(), offset, m, [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o); },
      std::move(transformLayer_));
}

void RenderTransform::applyPaintTransform(const RenderObject&, Matrix4& transform) const {
  transform = transform * effectiveTransform();
}

bool RenderTransform::hitTestChildren(HitTestResult& result, Offset position) {
  RenderBox* ch = child();
  if (!ch) return false;
  // With transformHitTests off, the child is hit-tested at the untransformed position, even though
  // it paints transformed.
  if (!config_.transformHitTests) return ch->hitTest(result, position);
  return result.addWithPaintTransform(effectiveTransform(), position,
                                      [ch](HitTestResult& r, Offset p) { return ch->hitTest(r, p); });
}

}  // namespace ui
