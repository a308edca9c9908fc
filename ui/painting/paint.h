// How the canvas draws a shape: colour or shader, fill or stroke with its
// width, caps, joins and miter limit, anti-aliasing, blend mode, colour
// filter, mask blur and image (blur) filter. Consumed by canvas.h.
#pragma once

#include "ui/painting/blend_mode.h"
#include "ui/painting/color_filter.h"
#include "ui/painting/shader.h"

#include <QColor>
#include <optional>

class QPen;

namespace ui {

enum class PaintingStyle { fill, stroke };
enum class StrokeCap { butt, round, square };
enum class StrokeJoin { miter, round, bevel };
enum class BlurStyle { normal, solid, outer, inner };
enum class FilterQuality { none, low, medium, high };
enum class PointMode { points, lines, polygon };

// A blur of the shape's coverage (sigma in logical pixels).
struct MaskFilter {
  BlurStyle style = BlurStyle::normal;
  double sigma = 0;
};

// A blur of everything the draw produces (sigmas in logical pixels).
struct ImageFilter {
  double sigmaX = 0, sigmaY = 0;
  TileMode tileMode = TileMode::clamp;  // how pixels past the edges are read
};

struct Paint {
  QColor color = Qt::black;
  PaintingStyle style = PaintingStyle::fill;
  double strokeWidth = 0;  // 0 is a hairline: one device pixel at any scale
  StrokeCap strokeCap = StrokeCap::butt;
  StrokeJoin strokeJoin = StrokeJoin::miter;
  double strokeMiterLimit = 4;
  bool antiAlias = true;
  Shader shader = {};
  BlendMode blendMode = BlendMode::srcOver;
  ColorFilter colorFilter = {};
  std::optional<MaskFilter> maskFilter = {};
  std::optional<ImageFilter> imageFilter = {};
  FilterQuality filterQuality = FilterQuality::none;

  // The pen for stroking this paint with a given brush.
  QPen pen(const QBrush& brush) const;
  // How far outside the geometry a stroke of this paint reaches.
  double strokeOutset() const;
};

}  // namespace ui
