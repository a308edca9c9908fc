// Offscreen compositing for effects QPainter cannot apply while drawing:
// opacity, any of the 29 blend modes, colour filters, blur image filters,
// shader masks and backdrop filters. PaintingContext and Canvas::saveLayer
// come here; images are allocated in device pixels so high-DPI stays crisp.
#pragma once

#include "ui/painting/blend_mode.h"
#include "ui/painting/color_filter.h"
#include "ui/painting/paint.h"
#include "ui/painting/shader.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <functional>
#include <memory>

class QPainter;

namespace ui {

using PaintCallback = std::function<void(QPainter&)>;

// An offscreen image standing in for part of a painter's device. Its painter
// draws in the parent's current coordinates; composite() puts the result back.
class OffscreenLayer {
 public:
  // Covers `userBounds` (parent coordinates) grown by `outset` logical pixels,
  // limited to the parent's clip and device.
  OffscreenLayer(QPainter& parent, const QRectF& userBounds, double outset = 0);
  ~OffscreenLayer();
  OffscreenLayer(const OffscreenLayer&) = delete;
  OffscreenLayer& operator=(const OffscreenLayer&) = delete;

  // True when nothing of the layer can be seen (empty area).
  bool isEmpty() const { return deviceRect_.isEmpty(); }
  QPainter& painter();
  // The pixels painted so far; ends the layer's painter.
  QImage& image();
  QRect deviceRect() const { return deviceRect_; }
  QPainter& parent() const { return parent_; }

  // Composites the layer into the parent with a mode and opacity, honouring
  // the parent's clip.
  void composite(BlendMode mode, double opacity = 1.0);

 private:
  QPainter& parent_;
  QRect deviceRect_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
};

// The image a painter draws into, when it draws into one (nullptr otherwise:
// per-pixel compositing is then impossible and callers fall back).
QImage* targetImage(QPainter& painter);

// The parent's clip as coverage over a device-pixel rectangle (Alpha8); a
// null image when the painter does not clip.
QImage clipCoverage(const QPainter& painter, const QRect& deviceRect);

// Puts device pixels `source` (premultiplied) at `devicePos` through the
// painter's clip with a blend mode and opacity. `coverage` (Alpha8, the size
// of source) limits the pixels affected, e.g. to a shape.
void compositeDevicePixels(QPainter& painter, const QImage& source, QPoint devicePos, BlendMode mode,
                           double opacity = 1.0, const QImage* coverage = nullptr);

// An effect applied to a whole subtree's picture.
struct LayerEffect {
  double opacity = 1.0;
  BlendMode blendMode = BlendMode::srcOver;
  ColorFilter colorFilter = {};
  std::optional<ImageFilter> imageFilter = {};

  // Whether painting straight into the parent gives the same pixels.
  bool isIdentity() const;
};

// How far (logical pixels) the effect's blur reaches past what is painted.
double effectOutset(const QPainter& painter, const LayerEffect& effect);

// Applies the effect to what was painted into `layer` and composites it.
void compositeLayer(OffscreenLayer& layer, const LayerEffect& effect);

// Paints `child` over `bounds` through the effect: directly when the effect
// is the identity, nothing when fully transparent, else through a layer.
void paintWithEffect(QPainter& painter, const QRectF& bounds, const LayerEffect& effect, const PaintCallback& child);

// Paints `child` (limited to `bounds`), then the shader over `bounds` blended
// onto it with `mode` (dstIn fades the child by the shader's alpha, modulate
// tints it), then the result over the parent. The shader is in the painter's
// current coordinates.
void paintShaderMask(QPainter& painter, const QRectF& bounds, const Shader& shader, BlendMode mode,
                     const PaintCallback& child);

// Blurs what is already painted under `shape` (painter coordinates) and puts
// it back inside the shape with `mode`, then paints `child` (may be empty).
// Without an image to read from, only the child is painted.
void paintBackdropFilter(QPainter& painter, const QPainterPath& shape, const ImageFilter& filter, BlendMode mode,
                         const PaintCallback& child);

}  // namespace ui
