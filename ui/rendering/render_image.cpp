/*
 * Sizes an image box from the given width and height and the image's own size, then paints it
 * through the shared decoration-image painter with the settings copied over. The setters choose
 * the cheapest invalidation. A new image of the same size repaints only, and so does a settings
 * change that leaves width, height and scale alone. Anything that can change the size relays out.
 */
#include "ui/rendering/render_image.h"

#include "ui/painting/clip.h"
#include "ui/rendering/painting_context.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

RenderImage::RenderImage(QImage image, ImagePaintSettings settings)
    : image_(std::move(image)), settings_(std::move(settings)) {}

void RenderImage::setImage(QImage image) {
  // Images with the same cache key count as unchanged, so nothing is marked.
  if (image.cacheKey() == image_.cacheKey()) return;
  const bool sameSize = image.size() == image_.size();
  image_ = std::move(image);
  if (sameSize) markNeedsPaint();
  else markNeedsLayout();
}

void RenderImage::setSettings(const ImagePaintSettings& s) {
  if (s == settings_) return;
  const bool relayout = s.width != settings_.width || s.height != settings_.height || s.scale != settings_.scale;
  settings_ = s;
  if (relayout) markNeedsLayout();
  else markNeedsPaint();
}

Size RenderImage::sizeFor(const BoxConstraints& incoming) const {
  // The given sides are fixed; the rest follows the image's aspect ratio.
  const BoxConstraints c = incoming.tighten(settings_.width, settings_.height);
  if (image_.isNull()) return c.smallest();
  // A non-positive scale or device pixel ratio falls back to 1, so the division never uses zero or
  // a negative. For example, a 400 by 200 image at scale 2 and ratio 1 asks for 200 by 100, which
  // is then constrained keeping 2:1.
  const double scale = settings_.scale > 0 ? settings_.scale : 1.0;
  const double dpr = image_.devicePixelRatio() > 0 ? image_.devicePixelRatio() : 1.0;
  return c.constrainSizeAndAttemptToPreserveAspectRatio(
      {image_.width() / scale / dpr, image_.height() / scale / dpr});
}

void RenderImage::performLayout() { setSize(sizeFor(constraints())); }

void RenderImage::paint(PaintingContext& context, Offset offset) {
  if (image_.isNull() || size().isEmpty()) return;
  QPainter& p = context.canvas();
  const Rect rect = Rect::fromOffsetSize(offset, size());
  DecorationImage d{.image = image_,
                    .fit = settings_.fit,
                    .alignment = settings_.alignment,
                    .repeat = settings_.repeat,
                    .matchTextDirection = settings_.matchTextDirection,
                    .scale = settings_.scale,
                    .opacity = settings_.opacity,
                    .filterQuality = settings_.filterQuality,
                    .invertColors = settings_.invertColors,
                    .isAntiAlias = settings_.isAntiAlias};
  if (settings_.color) d.colorFilter = ColorFilter::mode(settings_.color->toQColor(), settings_.colorBlendMode);
  // An image without a fit is drawn at its own size (scaled down to fit).
  if (!settings_.fit) d.fit = BoxFit::scaleDown;
  // A zero radius skips the save, clip and restore; on the clipped path the restore undoes the
  // clip before returning.
  if (settings_.borderRadius && !settings_.borderRadius->isZero()) {
    const QPainterPath path = settings_.borderRadius->toRRect(rect).toPath();
    p.save();
    clipToPath(p, path, true);
    paintDecorationImage(p, rect, d, settings_.textDirection);
    p.restore();
    return;
  }
  paintDecorationImage(p, rect, d, settings_.textDirection);
}

}  // namespace ui
