/*
 * Turns an opacity into an 8-bit alpha and paints the child through an opacity layer kept between
 * paints. A later change that stays within 1..254 only sets that layer's alpha and reports
 * composite damage, instead of repainting the child. Alpha 0 drops the layer and paints nothing.
 */
#include "ui/rendering/render_opacity.h"

#include "ui/rendering/painting_context.h"
#include "ui/rendering/pipeline_owner.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

int RenderOpacity::toAlpha(double opacity) {
  // Non-finite input counts as fully opaque; 0.5 gives lround(127.5) = 128, and 1.7 clamps to 255.
  return int(std::lround(std::clamp(std::isfinite(opacity) ? opacity : 1.0, 0.0, 1.0) * 255));
}

void RenderOpacity::setOpacity(double opacity) {
  const int alpha = toAlpha(opacity);
  if (alpha == alpha_) return;
  const bool wasComposited = alwaysNeedsCompositing();
  alpha_ = alpha;
  // Entering or leaving the 1..254 range changes whether a layer is needed, so compositing bits
  // and paint must both be redone.
  if (wasComposited != alwaysNeedsCompositing()) {
    markNeedsCompositingBitsUpdate();
    markNeedsPaint();
    return;
  }
  // With no layer yet, a paint already pending or no owner, nothing can be patched in place, so
  // the box fully repaints.
  if (!opacityLayer_ || needsPaint() || !owner()) {
    markNeedsPaint();
    return;
  }
  // The painted layer stays; only its alpha changes, and what it covers is
  // composited again.
  opacityLayer_->setAlpha(alpha_);
  Rect local = Rect::fromOffsetSize({}, size());
  // Damage covers the box and anything the layer painted outside it, shifted back from where the
  // last paint placed the layer.
  if (const auto painted = opacityLayer_->childrenBounds()) local = local.expandToInclude(painted->shift(-layerOffset_));
  owner()->addCompositeDamage(getTransformTo(nullptr).mapRect(local));
}

void RenderOpacity::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch || alpha_ == 0) {
    opacityLayer_.reset();
    return;
  }
  layerOffset_ = offset;
  opacityLayer_ = context.pushOpacity(
      offset, alpha_, Rect::fromOffsetSize({}, size()),
      [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); }, std::move(opacityLayer_));
}

}  // namespace ui
