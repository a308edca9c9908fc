/*
 * Renders an SvgDocument into the box. performLayout sizes the box from the settings' width and
 * height and the document's default size. paint draws straight onto the canvas, or through an
 * offscreen layer when a colour or an opacity below 1 needs the drawn pixels. paintDocument
 * applies fit and alignment for both paths.
 */
#include "ui/rendering/render_svg.h"

#include "ui/painting/layer_compositor.h"
#include "ui/rendering/painting_context.h"

#include <QPainter>

namespace ui {

RenderSvg::RenderSvg(std::shared_ptr<SvgDocument> document, ImagePaintSettings settings)
    : document_(std::move(document)), settings_(std::move(settings)) {}

void RenderSvg::setDocument(std::shared_ptr<SvgDocument> document) {
  // Compares pointers only, so a new document in the same shared_ptr triggers no relayout.
  if (document == document_) return;
  document_ = std::move(document);
  markNeedsLayout();
}

void RenderSvg::setSettings(const ImagePaintSettings& s) {
  if (s == settings_) return;
  // Only width and height change the box size; fit, alignment, colour and opacity need only a
  // repaint.
  const bool relayout = s.width != settings_.width || s.height != settings_.height;
  settings_ = s;
  if (relayout) markNeedsLayout();
  else markNeedsPaint();
}

Size RenderSvg::documentSize() const {
  if (!document_) return {};
  return Size::fromQSizeF(document_->defaultSize());
}

void RenderSvg::performLayout() {
  // The given width or height, when set, tighten the incoming constraints on that axis.
  const BoxConstraints c = constraints().tighten(settings_.width, settings_.height);
  const Size natural = documentSize();
  // A document with no usable size takes the smallest allowed size instead of being scaled.
  setSize(natural.isEmpty() ? c.smallest() : c.constrainSizeAndAttemptToPreserveAspectRatio(natural));
}

void RenderSvg::paintDocument(QPainter& p, const Rect& box) const {
  const Size input = documentSize();
  const FittedSizes fitted = applyBoxFit(settings_.fit.value_or(BoxFit::contain), input, box.size());
  if (fitted.source.isEmpty() || fitted.destination.isEmpty()) return;
  const Alignment align = settings_.alignment.resolve(settings_.textDirection);
  // The shown part of the document lands on the destination; the whole
  // document is drawn scaled the same way and clipped to it.
  const Rect dest = align.inscribe(fitted.destination, box);
  const Rect src = align.inscribe(fitted.source, Rect::fromOffsetSize({}, input));
  // Scale from document units to box units. For example, a source of 200x100 and a destination of
  // 100x50 give sx = sy = 0.5.
  const double sx = fitted.destination.width / fitted.source.width;
  const double sy = fitted.destination.height / fitted.source.height;
  // The whole document is shifted back by the scaled origin of the shown part, so that part lands
  // exactly on dest. With src.left 50 and sx 0.5, drawing starts 25 to the left of dest.
  const QRectF whole(dest.left - src.left * sx, dest.top - src.top * sy, input.width * sx, input.height * sy);
  // save and restore keep the clip from reaching later drawing on the same painter.
  p.save();
  p.setClipRect(dest.toQRectF(), Qt::IntersectClip);
  document_->render(p, whole);
  p.restore();
}

void RenderSvg::paint(PaintingContext& context, Offset offset) {
  if (!document_ || size().isEmpty()) return;
  QPainter& p = context.canvas();
  const Rect box = Rect::fromOffsetSize(offset, size());
  // Without a tint or a fade, the document is drawn directly with no offscreen buffer.
  if (!settings_.color && settings_.opacity >= 1.0) {
    paintDocument(p, box);
    return;
  }
  // Tinting and fading work on the drawn pixels.
  OffscreenLayer layer(p, box.toQRectF());
  if (layer.isEmpty()) return;
  paintDocument(layer.painter(), box);
  QImage& pixels = layer.image();
  // The colour filter runs before compositing, so the opacity applies to the tinted result.
  if (settings_.color) ColorFilter::mode(settings_.color->toQColor(), settings_.colorBlendMode).applyTo(pixels);
  layer.composite(BlendMode::srcOver, settings_.opacity);
}

}  // namespace ui
