/*
 * Implements several single-child boxes: a colour fill, a painter-driven decoration, opacity,
 * custom painting, image capture of a repaint boundary, offstage, pointer ignoring and size
 * reporting. Each setter compares with the current value where it can and then marks layout, paint
 * or compositing as the change requires. Most paint and layout paths defer to RenderSingleChildBox
 * for the child.
 */
#include "ui/rendering/render_effects.h"

#include "ui/rendering/layer.h"
#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

// ---- RenderColoredBox

void RenderColoredBox::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  markNeedsPaint();
}

void RenderColoredBox::paint(PaintingContext& context, Offset offset) {
  // Empty or transparent boxes skip the fill; it is drawn before the child so the child lies on
  // top.
  if (!size().isEmpty() && !color_.isTransparent())
    context.canvas().fillRect(Rect::fromOffsetSize(offset, size()).toQRectF(), color_.toQColor());
  RenderSingleChildBox::paint(context, offset);
}

// ---- RenderDecoratedBox

void RenderDecoratedBox::setDecoration(Painter painter, DecorationPosition position) {
  // Painter functions cannot be compared, so every call repaints.
  painter_ = std::move(painter);
  position_ = position;
  markNeedsPaint();
}

void RenderDecoratedBox::paint(PaintingContext& context, Offset offset) {
  const Rect rect = Rect::fromOffsetSize(offset, size());
  auto paintDecoration = [&] {
    if (!painter_.paint || size().isEmpty()) return;
    QPainter& p = context.canvas();
    p.save();
    painter_.paint(p, rect);
    p.restore();
  };
  if (position_ == DecorationPosition::background) paintDecoration();
  RenderSingleChildBox::paint(context, offset);
  if (position_ == DecorationPosition::foreground) paintDecoration();
}

bool RenderDecoratedBox::hitTestSelf(Offset position) {
  // Without a hit-test function, only a background decoration that has a paint function counts as
  // hit; a foreground one never does.
  if (!painter_.hitTest) return position_ == DecorationPosition::background && bool(painter_.paint);
  return painter_.hitTest(size(), position);
}

// ---- RenderOpacity

int RenderOpacity::toAlpha(double opacity) {
  // Non-finite input counts as fully opaque; the rest is clamped and rounded, e.g. 0.5 gives 128
  // and -1 gives 0.
  return int(std::lround(std::clamp(std::isfinite(opacity) ? opacity : 1.0, 0.0, 1.0) * 255));
}

void RenderOpacity::setOpacity(double opacity) {
  const int alpha = toAlpha(opacity);
  // Compared as alpha, so opacity changes that round to the same alpha cost nothing.
  if (alpha == alpha_) return;
  const bool wasComposited = alwaysNeedsCompositing();
  alpha_ = alpha;
  // Compositing needs are read before and after the change so the compositing bits update only
  // when they flip.
  if (wasComposited != alwaysNeedsCompositing()) markNeedsCompositingBitsUpdate();
  markNeedsPaint();
}

void RenderOpacity::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  // Fully transparent paints nothing, not even the child.
  if (!ch || alpha_ == 0) return;
  context.pushOpacity(offset, alpha_, Rect::fromOffsetSize({}, size()),
                      [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); });
}

// ---- RenderCustomPaint

void RenderCustomPaint::setPainters(PaintFn painter, PaintFn foregroundPainter, Size preferredSize) {
  painter_ = std::move(painter);
  foreground_ = std::move(foregroundPainter);
  if (!(preferredSize == preferred_)) {
    preferred_ = preferredSize;
    markNeedsLayout();
  }
  // A new painter object means new drawing: repaint on every rebuild.
  markNeedsPaint();
}

void RenderCustomPaint::performLayout() {
  if (RenderBox* ch = child()) {
    ch->layout(constraints(), true);
    setChildOffset(*ch, {});
    setSize(ch->size());
  } else {
    setSize(constraints().constrain(preferred_));
  }
}

void RenderCustomPaint::paint(PaintingContext& context, Offset offset) {
  auto run = [&](const PaintFn& fn) {
    if (!fn) return;
    QPainter& p = context.canvas();
    p.save();
    p.translate(offset.dx, offset.dy);
    fn(p, size());
    p.restore();
  };
  run(painter_);
  RenderSingleChildBox::paint(context, offset);
  run(foreground_);
}

// ---- RenderRepaintBoundary

QImage RenderRepaintBoundary::toImage(double pixelRatio) const {
  const Size s = size();
  // A non-positive ratio falls back to 1.
  const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
  // Pixel dimensions round up, e.g. a width of 100.4 at ratio 2 gives 201 pixels.
  QImage image(int(std::ceil(s.width * ratio)), int(std::ceil(s.height * ratio)), QImage::Format_ARGB32_Premultiplied);
  // With the device pixel ratio set, layers draw in logical units.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  // Without a layer the image stays fully transparent.
  if (layer()) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The layer's own offset places it in the parent; capture at the origin.
    for (const auto& child : layer()->children()) child->composite(p);
  }
  return image;
}

// ---- RenderOffstage

void RenderOffstage::setOffstage(bool offstage) {
  if (offstage == offstage_) return;
  offstage_ = offstage;
  markNeedsLayout();
}

void RenderOffstage::performLayout() {
  RenderBox* ch = child();
  if (!offstage_) {
    RenderSingleChildBox::performLayout();
    return;
  }
  // Still laid out (states and sizes stay current), under the incoming
  // constraints, but we take the smallest size.
  if (ch) ch->layout(constraints());
  setSize(constraints().smallest());
}

void RenderOffstage::paint(PaintingContext& context, Offset offset) {
  if (!offstage_) RenderSingleChildBox::paint(context, offset);
}

bool RenderOffstage::hitTest(HitTestResult& result, Offset position) {
  // An offstage box and its child never receive hits.
  return !offstage_ && RenderSingleChildBox::hitTest(result, position);
}

// ---- RenderIgnorePointer

bool RenderIgnorePointer::hitTest(HitTestResult& result, Offset position) {
  // While inactive, hit testing passes straight through to the child.
  if (!active_) return RenderSingleChildBox::hitTest(result, position);
  if (mode_ == Mode::ignore) return false;
  // Any mode other than ignore claims hits inside its bounds for itself and never tests the child.
  if (!Rect::fromOffsetSize({}, size()).contains(position)) return false;
  result.add(*this, position);
  return true;
}

// ---- RenderSizeObserver

void RenderSizeObserver::performLayout() {
  RenderSingleChildBox::performLayout();
  // The callback fires only when the size differs from the last reported one; the first layout
  // always reports.
  if (reported_ && *reported_ == size()) return;
  reported_ = size();
  if (onSize_) onSize_(size());
}

}  // namespace ui
