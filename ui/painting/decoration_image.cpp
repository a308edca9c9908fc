/*
 * Paints an image into a box as a decoration describes. It fits the image's logical size into the
 * box, places it by a direction-resolved alignment and optionally mirrors it. It then draws one or
 * many tiles through paintImage inside the optional clip, and colour inversion wraps the whole
 * draw in an effect layer.
 */
#include "ui/painting/decoration_image.h"

#include "ui/painting/layer_compositor.h"
#include "ui/painting/shape_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

const std::array<float, 20> kInvert = {-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0};

}  // namespace

std::vector<Rect> imageTileRects(const Rect& output, const Rect& fundamental, ImageRepeat repeat) {
  const double sx = fundamental.width(), sy = fundamental.height();
  if (repeat == ImageRepeat::noRepeat || !(sx > 0) || !(sy > 0) || !output.isFinite() || !fundamental.isFinite())
    return {fundamental};
  // Tiles step outwards from the fundamental rectangle in whole tile sizes until the output is
  // covered. Example: output x 0..100 and fundamental x 10..40 (sx 30) give startX floor(-10/30) =
  // -1 and stopX ceil(60/30) = 2, so tiles start at -20, 10, 40 and 70. An axis that is not
  // repeated keeps start and stop at 0, which gives a single row or column.
  double startX = 0, stopX = 0, startY = 0, stopY = 0;
  if (repeat == ImageRepeat::repeat || repeat == ImageRepeat::repeatX) {
    startX = std::floor((output.left - fundamental.left) / sx);
    stopX = std::ceil((output.right - fundamental.right) / sx);
  }
  if (repeat == ImageRepeat::repeat || repeat == ImageRepeat::repeatY) {
    startY = std::floor((output.top - fundamental.top) / sy);
    stopY = std::ceil((output.bottom - fundamental.bottom) / sy);
  }
  // A tiny tile over a huge box would be millions of draws: past this many
  // the image is drawn once instead.
  constexpr double kMaxTiles = 65536;
  // The bound on the indices keeps the int conversions in the loop below from overflowing.
  if ((stopX - startX + 1) * (stopY - startY + 1) > kMaxTiles ||
      std::max({std::fabs(startX), std::fabs(stopX), std::fabs(startY), std::fabs(stopY)}) > 1e6)
    return {fundamental};
  std::vector<Rect> out;
  for (int i = int(startX); i <= int(stopX); ++i)
    for (int j = int(startY); j <= int(stopY); ++j) out.push_back(fundamental.shift({i * sx, j * sy}));
  return out;
}

void paintDecorationImage(QPainter& painter, const Rect& rect, const DecorationImage& d, TextDirection direction,
                          const QPainterPath* clip) {
  if (d.image.isNull() || rect.isEmpty() || !rect.isFinite() || !(d.scale > 0) || !std::isfinite(d.scale)) return;
  // 1. Sizes: fit the image (in logical pixels) into the box.
  const Size output = rect.size();
  const Size input{double(d.image.width()), double(d.image.height())};
  // The fit works in logical pixels (image pixels divided by scale); source is turned back into
  // image pixels so it can be cropped from the image.
  const FittedSizes fitted = applyBoxFit(d.fit.value_or(BoxFit::scaleDown), input / d.scale, output);
  const Size source = fitted.source * d.scale;
  const Size destination = fitted.destination;
  if (source.isEmpty() || destination.isEmpty()) return;
  ImageRepeat repeat = d.repeat;
  // When one copy already fills the box, any extra tile would lie wholly outside it.
  if (destination == output) repeat = ImageRepeat::noRepeat;  // already covers the box

  // 2. Place it by the alignment, mirrored for right-to-left when asked.
  const bool flip = d.matchTextDirection && direction == TextDirection::rtl;
  const Alignment a = d.alignment.resolve(direction);
  const double hw = (output.width - destination.width) / 2;
  const double hh = (output.height - destination.height) / 2;
  // The alignment shares out the spare space. With output width 200 and destination 100, hw is 50,
  // so x -1 puts the image at offset 0 and x 1 puts it at 100. Mirroring negates x.
  const Rect target = Rect::fromOffsetSize(rect.topLeft() + Offset{hw + (flip ? -a.x : a.x) * hw, hh + a.y * hh},
                                           destination);
  // The same alignment picks which part of the image the crop keeps when the fit cuts some of it
  // away.
  const Rect sourceRect = a.inscribe(source, Rect::fromOffsetSize({}, input));

  Paint paint;
  // Opacity is carried as the alpha of a black paint colour, clamped to 0..1.
  paint.color = QColor::fromRgbF(0, 0, 0, float(std::clamp(d.opacity, 0.0, 1.0)));
  paint.colorFilter = d.colorFilter;
  paint.blendMode = d.blendMode;
  paint.filterQuality = d.filterQuality;
  paint.antiAlias = d.isAntiAlias;

  auto draw = [&](QPainter& p) {
    p.save();
    if (clip) p.setClipPath(*clip, Qt::IntersectClip);
    // Tiles reach past the box, so a repeating image is clipped to it.
    if (repeat != ImageRepeat::noRepeat) p.setClipRect(rect.toQRectF(), Qt::IntersectClip);
    if (flip) {
      // The mirror is taken about the box's vertical centre line, so tiles and placement flip
      // together.
      const double cx = rect.left + rect.width() / 2;
      p.translate(cx, 0);
      p.scale(-1, 1);
      p.translate(-cx, 0);
    }
    for (const Rect& tile : imageTileRects(rect, target, repeat))
      paintImage(p, d.image, sourceRect.toQRectF(), tile.toQRectF(), paint);
    p.restore();
  };
  if (d.invertColors) {
    // Inversion applies after the image's own colour filter.
    paintWithEffect(painter, rect.toQRectF(), {.colorFilter = ColorFilter::matrix(kInvert)}, draw);
  } else {
    draw(painter);
  }
}

}  // namespace ui
