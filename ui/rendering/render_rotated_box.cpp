/*
 * Rotates its child by quarter turns. When odd() holds, the child is laid out in flipped
 * constraints and its size is swapped, and intrinsic width and height queries are swapped the same
 * way. One transform, built by paintTransform, is shared by paint, applyPaintTransform and hit
 * testing, so painting, coordinate mapping and hits agree.
 */
#include "ui/rendering/render_rotated_box.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <numbers>

namespace ui {

void RenderRotatedBox::setQuarterTurns(int quarterTurns) {
  if (quarterTurns == quarterTurns_) return;
  quarterTurns_ = quarterTurns;
  markNeedsLayout();
}

void RenderRotatedBox::performLayout() {
  RenderBox* ch = child();
  if (!ch) {
    setSize(constraints().smallest());
    return;
  }
  ch->layout(odd() ? constraints().flipped() : constraints(), true);
  setSize(odd() ? ch->size().flipped() : ch->size());
  // The offset stays zero; all placement is done by paintTransform.
  setChildOffset(*ch, {});
}

Matrix4 RenderRotatedBox::paintTransform() const {
  const Size cs = child() ? child()->size() : Size{};
  // Normalises negative counts: -1 gives ((-1 % 4) + 4) % 4 = 3 turns, and 5 gives 1.
  const int turns = ((quarterTurns_ % 4) + 4) % 4;
  // Read right to left: the child's centre goes to the origin, is rotated, then moves to this
  // box's centre; a 100×40 child at one turn ends up centred at (20, 50) in a 40×100 box.
  return Matrix4::translation(size().width / 2, size().height / 2) *
         Matrix4::rotationZ(std::numbers::pi / 2 * turns) * Matrix4::translation(-cs.width / 2, -cs.height / 2);
}

void RenderRotatedBox::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  // The child is painted at o without a child offset, because the transform already places it.
  context.pushTransform(needsCompositing(), offset, paintTransform(),
                        [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o); });
}

void RenderRotatedBox::applyPaintTransform(const RenderObject&, Matrix4& transform) const {
  transform = transform * paintTransform();
}

bool RenderRotatedBox::hitTestChildren(HitTestResult& result, Offset position) {
  RenderBox* ch = child();
  if (!ch) return false;
  // Hits go through the same transform used for painting, so they land on what was drawn.
  return result.addWithPaintTransform(paintTransform(), position,
                                      [ch](HitTestResult& r, Offset p) { return ch->hitTest(r, p); });
}

double RenderRotatedBox::computeMinIntrinsicWidth(double h) {
  if (!child()) return 0;
  return odd() ? child()->getMinIntrinsicHeight(h) : child()->getMinIntrinsicWidth(h);
}

double RenderRotatedBox::computeMaxIntrinsicWidth(double h) {
  if (!child()) return 0;
  return odd() ? child()->getMaxIntrinsicHeight(h) : child()->getMaxIntrinsicWidth(h);
}

double RenderRotatedBox::computeMinIntrinsicHeight(double w) {
  if (!child()) return 0;
  return odd() ? child()->getMinIntrinsicWidth(w) : child()->getMinIntrinsicHeight(w);
}

double RenderRotatedBox::computeMaxIntrinsicHeight(double w) {
  if (!child()) return 0;
  return odd() ? child()->getMaxIntrinsicWidth(w) : child()->getMaxIntrinsicHeight(w);
}

}  // namespace ui
