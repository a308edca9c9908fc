/*
 * Lays the child out at its natural size, sizes itself from that size under its own constraints,
 * and maps child space into its own space with fitTransform. Painting, hit testing and
 * applyPaintTransform all use that one matrix, so what is drawn and what is hit stay in the same
 * place. Paint adds a clip only when the mapped child leaves the box and a clip behaviour is set.
 */
#include "ui/rendering/render_fitted_box.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <numbers>

namespace ui {

void RenderFittedBox::setConfig(const Config& config) {
  if (config == config_) return;
  config_ = config;
  markNeedsLayout();
}

void RenderFittedBox::performLayout() {
  RenderBox* ch = child();
  if (!ch) {
    setSize(constraints().smallest());
    return;
  }
  // The child takes its natural size; we scale it into ours.
  ch->layout(BoxConstraints{}, true);
  setChildOffset(*ch, {});
  const BoxConstraints& c = constraints();
  // scaleDown never makes the box larger than the child: the size is first fitted under loosened
  // constraints, then raised to the real minimums.
  if (config_.fit == BoxFit::scaleDown) {
    const Size fitted = c.loosen().constrainSizeAndAttemptToPreserveAspectRatio(ch->size());
    setSize(c.constrain(fitted));
  } else {
    setSize(c.constrainSizeAndAttemptToPreserveAspectRatio(ch->size()));
  }
}

Matrix4 RenderFittedBox::fitTransform() const {
  RenderBox* ch = child();
  // A zero scale for an empty child or box avoids dividing by a zero source size below.
  if (!ch || ch->size().isEmpty() || size().isEmpty()) return Matrix4::scaling(0, 0);
  const Alignment a = config_.alignment.resolve(config_.textDirection);
  const FittedSizes sizes = applyBoxFit(config_.fit, ch->size(), size());
  const double sx = sizes.destination.width / sizes.source.width;
  const double sy = sizes.destination.height / sizes.source.height;
  // Alignment picks which part of the child is kept (source) and where it lands (dest); e.g. a
  // 100x100 source centred in a 200x100 child has left 50, so the child is moved left 50 before
  // scaling.
  const Rect source = a.inscribe(sizes.source, Rect::fromOffsetSize({}, ch->size()));
  const Rect dest = a.inscribe(sizes.destination, Rect::fromOffsetSize({}, size()));
  return Matrix4::translation(dest.left, dest.top) * Matrix4::scaling(sx, sy) *
         Matrix4::translation(-source.left, -source.top);
}

void RenderFittedBox::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch || ch->size().isEmpty() || size().isEmpty()) return;
  const Matrix4 m = fitTransform();
  auto paintChild = [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o); };
  const Rect mapped = m.mapRect(Rect::fromOffsetSize({}, ch->size()));
  // The 1e-6 tolerance stops rounding in the mapped rect from adding a clip when the child fits
  // exactly.
  const bool overflows = mapped.left < -1e-6 || mapped.top < -1e-6 || mapped.right > size().width + 1e-6 ||
                         mapped.bottom > size().height + 1e-6;
  if (overflows && config_.clipBehavior != Clip::none) {
    context.pushClipRect(
        needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
        [&](PaintingContext& c, Offset o) { c.pushTransform(needsCompositing(), o, m, paintChild); },
        config_.clipBehavior);
  } else {
    context.pushTransform(needsCompositing(), offset, m, paintChild);
  }
}

void RenderFittedBox::applyPaintTransform(const RenderObject&, Matrix4& transform) const {
  transform = transform * fitTransform();
}

bool RenderFittedBox::hitTestChildren(HitTestResult& result, Offset position) {
  RenderBox* ch = child();
  if (!ch || size().isEmpty()) return false;
  return result.addWithPaintTransform(fitTransform(), position,
                                      [ch](HitTestResult& r, Offset p) { return ch->hitTest(r, p); });
}

}  // namespace ui
