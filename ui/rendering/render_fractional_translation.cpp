/*
 * Shifts the single child by a fraction of this box's size, converted to pixels by pixels() at
 * each call so the shift follows the current size. Paint, the paint transform and hit testing all
 * use that same pixel offset.
 */
#include "ui/rendering/render_fractional_translation.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <numbers>

namespace ui {

void RenderFractionalTranslation::setTranslation(Offset translation, bool transformHitTests) {
  if (translation == translation_ && transformHitTests == transformHitTests_) return;
  translation_ = translation;
  transformHitTests_ = transformHitTests;
  markNeedsPaint();
}

void RenderFractionalTranslation::paint(PaintingContext& context, Offset offset) {
  if (RenderBox* ch = child()) context.paintChild(*ch, offset + pixels());
}

void RenderFractionalTranslation::applyPaintTransform(const RenderObject&, Matrix4& transform) const {
  const Offset p = pixels();
  transform = transform * Matrix4::translation(p.dx, p.dy);
}

bool RenderFractionalTranslation::hitTestChildren(HitTestResult& result, Offset position) {
  RenderBox* ch = child();
  if (!ch) return false;
  // Without the hit-test transform, the child is tested at the untranslated position, where it
  // would lie unshifted.
  if (!transformHitTests_) return ch->hitTest(result, position);
  return result.addWithPaintOffset(pixels(), position,
                                   [ch](HitTestResult& r, Offset p) { return ch->hitTest(r, p); });
}

}  // namespace ui
