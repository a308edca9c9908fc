// Colour filters applied to every colour a paint or layer produces: a colour
// blended in by a mode, a 5x4 matrix, and the sRGB gamma curve either way.
// Used by paint.h, layer_compositor.h and decoration images.
#pragma once

#include "ui/painting/blend_mode.h"

#include <QColor>
#include <array>

class QImage;

namespace ui {

class ColorFilter {
 public:
  enum class Kind { none, mode, matrix, linearToSrgbGamma, srgbToLinearGamma };

  ColorFilter() = default;
  // The filter colour is the source and the incoming colour the destination.
  static ColorFilter mode(QColor color, BlendMode blendMode);
  // Row-major 5x4 matrix over unpremultiplied R, G, B, A in [0, 255] (the
  // fifth column is an offset in that range).
  static ColorFilter matrix(const std::array<float, 20>& rowMajor);
  static ColorFilter linearToSrgbGamma();
  static ColorFilter srgbToLinearGamma();

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::none; }
  QColor filterColor() const { return color_; }
  BlendMode blendMode() const { return mode_; }

  // The filtered colour (unpremultiplied in and out).
  QColor apply(QColor color) const;
  // Filters every pixel of a premultiplied ARGB32 image in place (other
  // formats are converted first).
  void applyTo(QImage& image) const;

  friend bool operator==(const ColorFilter&, const ColorFilter&) = default;

 private:
  PremulColor applyPremul(PremulColor c) const;

  Kind kind_ = Kind::none;
  QColor color_;
  BlendMode mode_ = BlendMode::srcOver;
  std::array<float, 20> matrix_{};
};

}  // namespace ui
