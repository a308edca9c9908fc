/*
 * Offscreen layers and per-pixel compositing. An OffscreenLayer allocates its device-pixel image
 * lazily on the first painter() call, and image() ends that painter before the pixels are read.
 * compositeDevicePixels writes pixels back, using a QPainter composition mode when one exists and
 * otherwise compositeImage on the target image with opacity and clip folded in. paintWithEffect,
 * paintShaderMask and paintBackdropFilter build a layer or read the target, let the child paint,
 * apply a colour filter, blur or mask, then composite.
 */
#include "ui/painting/layer_compositor.h"

#include "ui/foundation/debug_print.h"
#include "ui/painting/gaussian_blur.h"

#include <QPainter>
#include <cmath>

namespace ui {
namespace {

// The length of the transformed unit vector, so a rotated 2x scale still gives 2.
double scaleX(const QTransform& t) { return std::hypot(t.m11(), t.m12()); }
double scaleY(const QTransform& t) { return std::hypot(t.m21(), t.m22()); }

void multiplyOpacity(QImage& image, double opacity) {
  if (opacity >= 1.0) return;
  // Opacity as a fraction of 256 so each channel scales with a shift: 0.5 gives 128 and a channel
  // of 200 becomes 100. Scaling all four channels keeps premultiplied pixels valid; the image must
  // already be ARGB32 premultiplied.
  const int k = std::clamp(int(std::lround(opacity * 256)), 0, 256);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(qRed(p) * k >> 8, qGreen(p) * k >> 8, qBlue(p) * k >> 8, qAlpha(p) * k >> 8);
    }
  }
}

void warnNoTarget(const char* what) {
  // A static flag limits this to one message over the program's run, whatever the mode.
  static bool warned = false;
  if (warned) return;
  warned = true;
  debugPrint(std::string("painting: ") + what + " needs an image to draw into; drawn with srcOver instead");
}

}  // namespace

OffscreenLayer::OffscreenLayer(QPainter& parent, const QRectF& userBounds, double outset)
    : parent_(parent), deviceRect_(deviceRectFor(parent, userBounds.adjusted(-outset, -outset, outset, outset))) {}

OffscreenLayer::~OffscreenLayer() = default;

QPainter& OffscreenLayer::painter() {
  if (!painter_) {
    const double dpr = pixelRatioOf(parent_);
    // At least 1 by 1 so the painter always has a device; the ratio lets it scale logical
    // coordinates like the parent, which is why the corner offset is divided by dpr.
    image_ = QImage(deviceRect_.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(dpr);
    image_.fill(Qt::transparent);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHints(parent_.renderHints());
    painter_->setFont(parent_.font());
    // Same device pixels as the parent, shifted to the layer's corner.
    painter_->setWorldTransform(parent_.worldTransform() *
                                QTransform::fromTranslate(-deviceRect_.x() / dpr, -deviceRect_.y() / dpr));
  }
  return *painter_;
}

QImage& OffscreenLayer::image() {
  painter();  // a layer nobody painted is still a (transparent) image
  // painter() does not restart an ended painter, so all painting must come before image().
  if (painter_->isActive()) painter_->end();
  return image_;
}

void OffscreenLayer::composite(BlendMode mode, double opacity) {
  if (isEmpty()) return;
  compositeDevicePixels(parent_, image(), deviceRect_.topLeft(), mode, opacity);
}

QImage* targetImage(QPainter& painter) {
  QPaintDevice* d = painter.device();
  // Only images can be read and written per pixel; any other device yields nullptr.
  if (d && d->devType() == QInternal::Image) return static_cast<QImage*>(d);
  return nullptr;
}

QImage clipCoverage(const QPainter& painter, const QRect& deviceRect) {
  if (!painter.hasClipping()) return {};
  QImage mask(deviceRect.size().expandedTo({1, 1}), QImage::Format_Alpha8);
  mask.fill(0);
  QPainter m(&mask);
  m.setRenderHint(QPainter::Antialiasing);
  // The clip path is in the painter's coordinates; this maps it to device pixels, then to the
  // rect's own origin.
  m.setTransform(pixelTransform(painter) * QTransform::fromTranslate(-deviceRect.x(), -deviceRect.y()));
  m.fillPath(painter.clipPath(), Qt::white);
  return mask;
}

void compositeDevicePixels(QPainter& painter, const QImage& source, QPoint devicePos, BlendMode mode, double opacity,
                           const QImage* coverage) {
  if (source.isNull() || opacity <= 0) return;
  const auto native = qtCompositionMode(mode);
  QImage* target = targetImage(painter);
  if (mode == BlendMode::srcOver && coverage) {
    // Folding coverage into the source's alpha is exact for srcOver, and
    // QPainter then does the rest (the common case: shadows).
    QImage masked = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
      QPainter m(&masked);
      m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      // DestinationIn multiplies the source's alpha by the coverage.
      m.drawImage(0, 0, *coverage);
    }
    // With coverage folded in, the call takes the native or per-pixel path below.
    compositeDevicePixels(painter, masked, devicePos, mode, opacity, nullptr);
    return;
  }
  // qtCompositionMode gives a value only for modes QPainter implements.
  if (native && !coverage) {
    // QPainter can do it, clip included.
    drawPixels(painter, source, devicePos, *native, opacity);
    return;
  }
  // Without an image to write into, the mode is dropped for srcOver; coverage is still applied to
  // a copy first.
  if (!target) {
    warnNoTarget(blendModeName(mode).data());
    QImage img = source;
    if (coverage) {
      QPainter m(&img);
      m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      m.drawImage(0, 0, *coverage);
    }
    compositeDevicePixels(painter, img, devicePos, BlendMode::srcOver, opacity, nullptr);
    return;
  }
  // Per pixel: fold opacity into the source, the clip into the coverage.
  QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // compositeImage takes an image, not the painter, so the painter's own opacity is multiplied in
  // here.
  multiplyOpacity(src, opacity * painter.opacity());
  QImage cov = clipCoverage(painter, QRect(devicePos, src.size()));
  if (coverage) {
    if (cov.isNull()) {
      cov = coverage->convertToFormat(QImage::Format_Alpha8);
    } else {
      const QImage c = coverage->convertToFormat(QImage::Format_Alpha8);
      for (int y = 0; y < cov.height() && y < c.height(); ++y) {
        uchar* a = cov.scanLine(y);
        const uchar* b = c.constScanLine(y);
        // Coverages multiply: 128 and 128 give 64. Pixels beyond the given coverage keep the
        // clip's value.
        for (int x = 0; x < cov.width() && x < c.width(); ++x) a[x] = uchar(a[x] * b[x] / 255);
      }
    }
  }
  // A null coverage means every source pixel is affected.
  compositeImage(*target, devicePos, src, mode, cov.isNull() ? nullptr : &cov);
}

bool LayerEffect::isIdentity() const {
  // A blur with no positive sigma changes nothing, so it does not block the direct path.
  return opacity >= 1.0 && blendMode == BlendMode::srcOver && colorFilter.isNull() &&
         (!imageFilter || (imageFilter->sigmaX <= 0 && imageFilter->sigmaY <= 0));
}

double effectOutset(const QPainter& painter, const LayerEffect& effect) {
  if (!effect.imageFilter) return 0;
  const QTransform device = pixelTransform(painter);
  const double sx = effect.imageFilter->sigmaX * scaleX(device);
  const double sy = effect.imageFilter->sigmaY * scaleY(device);
  const double s = std::max(scaleX(device), scaleY(device));
  // Sigmas go to device pixels, then the extent comes back in logical pixels through the larger
  // scale: sigma 4 at scale 2 is 8 device pixels, an extent of 24, so an outset of 12.
  return s > 0 ? std::max(blurExtent(sx), blurExtent(sy)) / s : 0;
}

void compositeLayer(OffscreenLayer& layer, const LayerEffect& effect) {
  if (layer.isEmpty()) return;
  QImage& image = layer.image();
  // The colour filter runs before the blur, so the blur spreads filtered colours.
  if (!effect.colorFilter.isNull()) effect.colorFilter.applyTo(image);
  if (effect.imageFilter) {
    const QTransform device = pixelTransform(layer.parent());
    const double sx = effect.imageFilter->sigmaX * scaleX(device);
    const double sy = effect.imageFilter->sigmaY * scaleY(device);
    if (sx > 0 || sy > 0) {
      const double dpr = image.devicePixelRatio();
      image = gaussianBlur(image, sx, sy, effect.imageFilter->tileMode);
      image.setDevicePixelRatio(dpr);
    }
  }
  // Opacity is clamped so values outside 0 to 1 behave as the nearest end.
  layer.composite(effect.blendMode, std::clamp(effect.opacity, 0.0, 1.0));
}

void paintWithEffect(QPainter& painter, const QRectF& bounds, const LayerEffect& effect, const PaintCallback& child) {
  if (!child) return;
  if (effect.isIdentity()) {
    child(painter);
    return;
  }
  // Fully transparent srcOver content changes nothing; other modes still
  // act on the destination (e.g. clear with opacity 0 is still transparent).
  if (effect.opacity <= 0 && effect.blendMode == BlendMode::srcOver) return;
  // The outset gives the blur room to spread past the child's bounds.
  OffscreenLayer layer(painter, bounds, effectOutset(painter, effect));
  if (layer.isEmpty()) return;
  child(layer.painter());
  compositeLayer(layer, effect);
}

void paintShaderMask(QPainter& painter, const QRectF& bounds, const Shader& shader, BlendMode mode,
                     const PaintCallback& child) {
  if (!child) return;
  OffscreenLayer layer(painter, bounds);
  if (layer.isEmpty()) return;
  child(layer.painter());
  QImage& image = layer.image();
  const QRect area = layer.deviceRect();
  const QTransform device = pixelTransform(painter);
  // The shader is rasterised over exactly the layer's device area, so its pixels line up with the
  // image.
  const QImage mask = shader.rasterize(device, area);
  // The layer is the device-pixel cover of the bounds; the shader covers
  // exactly the bounds, so partial edge pixels are only partly masked.
  QImage inBounds(area.size().expandedTo({1, 1}), QImage::Format_Alpha8);
  inBounds.fill(0);
  {
    QPainter m(&inBounds);
    m.setRenderHint(QPainter::Antialiasing);
    m.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
    m.fillRect(bounds, Qt::white);
  }
  // The shader is the source blended onto the child's pixels; inBounds limits that to the bounds.
  compositeImage(image, {0, 0}, mask, mode, &inBounds);
  layer.composite(BlendMode::srcOver);
}

void paintBackdropFilter(QPainter& painter, const QPainterPath& shape, const ImageFilter& filter, BlendMode mode,
                         const PaintCallback& child) {
  QImage* target = targetImage(painter);
  const QRect area = deviceRectFor(painter, shape.boundingRect());
  if (target && !area.isEmpty()) {
    const QTransform device = pixelTransform(painter);
    const double sx = filter.sigmaX * scaleX(device), sy = filter.sigmaY * scaleY(device);
    // Read a margin around the area so its edges blur with real neighbours.
    const int margin = std::max(blurExtent(sx), blurExtent(sy));
    // The read area is clamped to the target, so near its edges less margin is read and the tile
    // mode supplies the rest.
    const QRect read = area.adjusted(-margin, -margin, margin, margin) & target->rect();
    const QImage blurred = gaussianBlur(target->copy(read).convertToFormat(QImage::Format_ARGB32_Premultiplied), sx,
                                        sy, filter.tileMode);
    // The piece sits at area minus read corner in the blurred copy: area at (10, 10) with margin 6
    // reads from (4, 4), so the piece starts at (6, 6).
    const QImage piece = blurred.copy(QRect(area.topLeft() - read.topLeft(), area.size()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Clipping to the shape limits the change to pixels inside it; restore drops the clip before
    // the child paints.
    painter.setClipPath(shape, Qt::IntersectClip);
    compositeDevicePixels(painter, piece, area.topLeft(), mode);
    painter.restore();
  } else if (!target) {
    warnNoTarget("backdrop filter");
  }
  // The child is painted in every case, including an empty area or no target.
  if (child) child(painter);
}

}  // namespace ui
