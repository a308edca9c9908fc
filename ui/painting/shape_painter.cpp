#include "ui/painting/shape_painter.h"

#include "ui/painting/gaussian_blur.h"
#include "ui/painting/image_lru.h"
#include "ui/painting/layer_compositor.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace ui {
namespace {

double deviceScale(const QTransform& t) { return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21())); }

bool isStroke(const Paint& paint, ShapeMode mode) {
  return mode == ShapeMode::alwaysStroke || (mode == ShapeMode::byPaintStyle && paint.style == PaintingStyle::stroke);
}

// Fills `path` through the painter's transform. Qt fills a path drawn
// through a perspective transform by the winding rule, which would fill a
// border ring solid, so such a path is mapped here, keeping its even-odd rule.
void fillPath(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
  const QTransform world = painter.worldTransform();
  if (path.fillRule() != Qt::OddEvenFill || world.type() != QTransform::TxProject) {
    painter.fillPath(path, brush);
    return;
  }
  QPainterPath mapped = world.map(path);
  mapped.setFillRule(Qt::OddEvenFill);
  QBrush mappedBrush = brush;
  mappedBrush.setTransform(brush.transform() * world);
  painter.save();
  painter.resetTransform();
  painter.fillPath(mapped, mappedBrush);
  painter.restore();
}

// Draws the shape's coverage (white) into an Alpha8 mask over `area`.
QImage coverageMask(const QPainter& painter, const QRect& area, const QPainterPath& path, const Paint& paint,
                    bool stroke) {
  QImage mask(area.size().expandedTo({1, 1}), QImage::Format_Alpha8);
  mask.fill(0);
  QPainter m(&mask);
  m.setRenderHint(QPainter::Antialiasing, paint.antiAlias);
  m.setTransform(pixelTransform(painter) * QTransform::fromTranslate(-area.x(), -area.y()));
  if (stroke) {
    m.setPen(paint.pen(QBrush(Qt::white)));
    m.setBrush(Qt::NoBrush);
    m.drawPath(path);
  } else {
    fillPath(m, path, QBrush(Qt::white));
  }
  return mask;
}

// Multiplies every pixel of a premultiplied image by the mask's coverage.
void maskImage(QImage& image, const QImage& mask) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const uchar* m = mask.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const int k = m[x];
      const QRgb p = line[x];
      line[x] = qRgba(qRed(p) * k / 255, qGreen(p) * k / 255, qBlue(p) * k / 255, qAlpha(p) * k / 255);
    }
  }
}

// Names a coverage mask by what it was drawn from (the shape in device pixels
// relative to the mask's corner), so a shadow redrawn at the same size, or
// shifted by whole pixels, finds its blur in the cache.
QByteArray maskKey(const QPainter& painter, const QRect& area, const QPainterPath& path, const Paint& paint,
                   bool stroke, double sigma) {
  const QPainterPath mapped = (pixelTransform(painter) * QTransform::fromTranslate(-area.x(), -area.y())).map(path);
  QByteArray key;
  key.reserve(mapped.elementCount() * 12 + 64);
  auto put = [&key](qint64 v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(area.width());
  put(area.height());
  put(qint64(std::llround(sigma * 1024)));
  put(paint.antiAlias);
  put(mapped.fillRule());
  if (stroke) {
    put(qint64(std::llround(paint.strokeWidth * 1024)));
    put(int(paint.strokeCap) * 16 + int(paint.strokeJoin));
    put(qint64(std::llround(paint.strokeMiterLimit * 1024)));
  }
  for (int i = 0; i < mapped.elementCount(); ++i) {
    const QPainterPath::Element e = mapped.elementAt(i);
    put(int(e.type));
    put(qint64(std::llround(e.x * 256)));
    put(qint64(std::llround(e.y * 256)));
  }
  return key;
}

ImageLru& tintedMasks() {
  static ImageLru cache(64, 16 * 1024 * 1024);
  return cache;
}

bool needsSlowPath(const Paint& paint) {
  return paint.maskFilter || paint.imageFilter || !qtCompositionMode(paint.blendMode) ||
         (!paint.shader.isNull() && !paint.colorFilter.isNull());
}

}  // namespace

QImage applyBlurStyle(const QImage& original, const QImage& blurred, BlurStyle style) {
  if (style == BlurStyle::normal) return blurred;
  QImage out = blurred.copy();
  for (int y = 0; y < out.height(); ++y) {
    uchar* b = out.scanLine(y);
    const uchar* o = original.constScanLine(y);
    for (int x = 0; x < out.width(); ++x) {
      switch (style) {
        case BlurStyle::solid: b[x] = std::max(b[x], o[x]); break;
        case BlurStyle::outer: b[x] = uchar(b[x] * (255 - o[x]) / 255); break;
        case BlurStyle::inner: b[x] = uchar(b[x] * o[x] / 255); break;
        case BlurStyle::normal: break;
      }
    }
  }
  return out;
}

void paintShape(QPainter& painter, const QPainterPath& path, const Paint& paint, ShapeMode mode) {
  const bool stroke = isStroke(paint, mode);
  const QRectF bounds = path.boundingRect();
  const QColor color = paint.shader.isNull() ? paint.colorFilter.apply(paint.color) : paint.color;

  if (!needsSlowPath(paint)) {
    const QBrush brush = paint.shader.isNull()
                             ? QBrush(color)
                             : paint.shader.brushFor(painter,
                                                     bounds.adjusted(-paint.strokeOutset(), -paint.strokeOutset(),
                                                                     paint.strokeOutset(), paint.strokeOutset()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, paint.antiAlias);
    painter.setCompositionMode(*qtCompositionMode(paint.blendMode));
    // A shader's colours are faded by the paint's alpha.
    if (!paint.shader.isNull()) painter.setOpacity(painter.opacity() * paint.color.alphaF());
    if (stroke) {
      painter.setPen(paint.pen(brush));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(path);
    } else {
      fillPath(painter, path, brush);
    }
    painter.restore();
    return;
  }

  // 1. The device pixels the draw may touch, blur included.
  const QTransform device = pixelTransform(painter);
  const double scale = deviceScale(device);
  const double maskSigma = paint.maskFilter ? paint.maskFilter->sigma * scale : 0;
  const double imageSigmaX = paint.imageFilter ? paint.imageFilter->sigmaX * scale : 0;
  const double imageSigmaY = paint.imageFilter ? paint.imageFilter->sigmaY * scale : 0;
  const int blurPixels = blurExtent(maskSigma) + std::max(blurExtent(imageSigmaX), blurExtent(imageSigmaY));
  const double outset = paint.strokeOutset() + (scale > 0 ? (blurPixels + 1) / scale : 0);
  const QRect area = deviceRectFor(painter, bounds.adjusted(-outset, -outset, outset, outset));
  if (area.isEmpty()) return;

  // 2. A blurred shape in one colour (a shadow) is kept whole, so that the
  // same shadow drawn again is one image draw.
  const QByteArray shapeKey = maskSigma > 0 ? maskKey(painter, area, path, paint, stroke, maskSigma) : QByteArray();
  const bool tinted = maskSigma > 0 && paint.shader.isNull() && imageSigmaX <= 0 && imageSigmaY <= 0 &&
                      paint.blendMode == BlendMode::srcOver;
  QByteArray tintedKey;
  if (tinted) {
    tintedKey = shapeKey;
    const QRgba64 rgba = color.rgba64();
    tintedKey.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
    tintedKey.append(char(paint.maskFilter->style));
    if (const QImage kept = tintedMasks().find(tintedKey); !kept.isNull()) {
      compositeDevicePixels(painter, kept, area.topLeft(), BlendMode::srcOver, 1.0);
      return;
    }
  }

  // 3. Coverage of the shape, blurred and styled for a mask filter.
  QImage coverage = coverageMask(painter, area, path, paint, stroke);
  if (maskSigma > 0) {
    const QImage blurred = gaussianBlurCached(coverage, maskSigma, maskSigma, TileMode::decal, shapeKey);
    coverage = applyBlurStyle(coverage, blurred, paint.maskFilter->style);
  }

  // 4. The source colours over the area.
  QImage source;
  if (paint.shader.isNull()) {
    source = QImage(area.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    source.fill(color);
  } else {
    source = paint.shader.rasterize(device, area);
    paint.colorFilter.applyTo(source);
  }
  if (tinted) {
    // The colour masked by the coverage, as compositing would fold it.
    {
      QPainter m(&source);
      m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      m.drawImage(0, 0, coverage);
    }
    tintedMasks().insert(tintedKey, source);
    compositeDevicePixels(painter, source, area.topLeft(), BlendMode::srcOver, 1.0);
    return;
  }

  // 5. A blur image filter blurs the drawn shape as a whole.
  double opacity = paint.shader.isNull() ? 1.0 : paint.color.alphaF();
  if (imageSigmaX > 0 || imageSigmaY > 0) {
    maskImage(source, coverage);
    source = gaussianBlur(source, imageSigmaX, imageSigmaY, paint.imageFilter->tileMode);
    coverage = QImage();
    // The blurred picture acts as a layer: its transparent parts are part of it.
    const auto native = qtCompositionMode(paint.blendMode);
    if (!native) {
      compositeDevicePixels(painter, source, area.topLeft(), paint.blendMode, opacity);
      return;
    }
  }
  compositeDevicePixels(painter, source, area.topLeft(), paint.blendMode, opacity,
                        coverage.isNull() ? nullptr : &coverage);
}

void paintImage(QPainter& painter, const QImage& image, const QRectF& source, const QRectF& target,
                const Paint& paint) {
  if (image.isNull() || target.isEmpty()) return;
  auto draw = [&](QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, paint.filterQuality != FilterQuality::none);
    p.setRenderHint(QPainter::Antialiasing, paint.antiAlias);
    p.drawImage(target, image, source);
    p.restore();
  };
  const auto native = qtCompositionMode(paint.blendMode);
  if (native && paint.colorFilter.isNull() && !paint.imageFilter) {
    painter.save();
    painter.setCompositionMode(*native);
    painter.setOpacity(painter.opacity() * paint.color.alphaF());
    draw(painter);
    painter.restore();
    return;
  }
  LayerEffect effect;
  effect.opacity = paint.color.alphaF();
  effect.blendMode = paint.blendMode;
  effect.colorFilter = paint.colorFilter;
  effect.imageFilter = paint.imageFilter;
  paintWithEffect(painter, target, effect, draw);
}

}  // namespace ui
