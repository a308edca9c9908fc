#include "ui/rendering/render_transform.h"

#include "ui/rendering/painting_context.h"

#include <numbers>

namespace ui {

// ---- RenderTransform

void RenderTransform::setConfig(const Config& config) {
  if (config == config_) return;
  config_ = config;
  markNeedsPaint();
}

Matrix4 RenderTransform::effectiveTransform() const {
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
    context.paintChild(*ch, offset + *t);
    return;
  }
  context.pushTransform(needsCompositing(), offset, m, [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o); });
}

void RenderTransform::applyPaintTransform(const RenderObject&, Matrix4& transform) const {
  transform = transform * effectiveTransform();
}

bool RenderTransform::hitTestChildren(HitTestResult& result, Offset position) {
  RenderBox* ch = child();
  if (!ch) return false;
  if (!config_.transformHitTests) return ch->hitTest(result, position);
  return result.addWithPaintTransform(effectiveTransform(), position,
                                      [ch](HitTestResult& r, Offset p) { return ch->hitTest(r, p); });
}

// ---- RenderRotatedBox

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
  setChildOffset(*ch, {});
}

Matrix4 RenderRotatedBox::paintTransform() const {
  const Size cs = child() ? child()->size() : Size{};
  const int turns = ((quarterTurns_ % 4) + 4) % 4;
  return Matrix4::translation(size().width / 2, size().height / 2) *
         Matrix4::rotationZ(std::numbers::pi / 2 * turns) * Matrix4::translation(-cs.width / 2, -cs.height / 2);
}

void RenderRotatedBox::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  context.pushTransform(needsCompositing(), offset, paintTransform(),
                        [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o); });
}

void RenderRotatedBox::applyPaintTransform(const RenderObject&, Matrix4& transform) const {
  transform = transform * paintTransform();
}

bool RenderRotatedBox::hitTestChildren(HitTestResult& result, Offset position) {
  RenderBox* ch = child();
  if (!ch) return false;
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

// ---- RenderFractionalTranslation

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
  if (!transformHitTests_) return ch->hitTest(result, position);
  return result.addWithPaintOffset(pixels(), position, [ch](HitTestResult& r, Offset p) { return ch->hitTest(r, p); });
}

// ---- RenderFittedBox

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
  if (config_.fit == BoxFit::scaleDown) {
    const Size fitted = c.loosen().constrainSizeAndAttemptToPreserveAspectRatio(ch->size());
    setSize(c.constrain(fitted));
  } else {
    setSize(c.constrainSizeAndAttemptToPreserveAspectRatio(ch->size()));
  }
}

Matrix4 RenderFittedBox::fitTransform() const {
  RenderBox* ch = child();
  if (!ch || ch->size().isEmpty() || size().isEmpty()) return Matrix4::scaling(0, 0);
  const Alignment a = config_.alignment.resolve(config_.textDirection);
  const FittedSizes sizes = applyBoxFit(config_.fit, ch->size(), size());
  const double sx = sizes.destination.width / sizes.source.width;
  const double sy = sizes.destination.height / sizes.source.height;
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
  const bool overflows = mapped.left < -1e-6 || mapped.top < -1e-6 || mapped.right > size().width + 1e-6 ||
                         mapped.bottom > size().height + 1e-6;
  if (overflows && config_.clipBehavior != Clip::none) {
    context.pushClipRect(needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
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
