// Gradient shaders: linear, radial (with focal point and radius) and sweep
// (start and end angle), colour stops, the four tile modes and a local
// transform. Qt's gradients are used where they give the same pixels; the rest
// is evaluated per pixel into a texture. Used by paint.h and decorations.
#pragma once

#include "ui/painting/pixel_space.h"
#include "ui/painting/tile_mode.h"

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRect>
#include <QTransform>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

class Shader {
 public:
  enum class Kind { none, linear, radial, sweep };

  Shader() = default;
  // Colours run from `from` (t = 0) to `to` (t = 1).
  static Shader linear(QPointF from, QPointF to, std::vector<QColor> colors, std::vector<double> stops = {},
                       TileMode tile = TileMode::clamp, QTransform localMatrix = {});
  // t = 0 at the focal circle (focal point, focal radius; the centre and a
  // zero radius when no focal point is given), t = 1 at the circle (centre,
  // radius): the usual two-point conical gradient.
  static Shader radial(QPointF center, double radius, std::vector<QColor> colors, std::vector<double> stops = {},
                       TileMode tile = TileMode::clamp, QTransform localMatrix = {},
                       std::optional<QPointF> focal = {}, double focalRadius = 0);
  // t runs with the angle around `center`, clockwise on screen from the +x
  // axis, from startAngle (t = 0) to endAngle (t = 1), radians.
  static Shader sweep(QPointF center, std::vector<QColor> colors, std::vector<double> stops = {},
                      TileMode tile = TileMode::clamp, double startAngle = 0, double endAngle = 6.283185307179586,
                      QTransform localMatrix = {});

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::none; }

  // Gradient parameter at a point in user space (after the local matrix and
  // before tiling); nothing where the gradient is undefined there.
  std::optional<double> parameterAt(QPointF userPoint) const;
  // Colour at a point in user space, premultiplied (transparent where decal
  // or undefined).
  QRgb colorAt(QPointF userPoint) const;
  // Colour for a tiled parameter in [0, 1], unpremultiplied.
  QColor colorAtParameter(double t) const;

  // Qt's own gradient brush when it paints the same pixels as ours.
  std::optional<QBrush> nativeBrush() const;
  // Evaluates the shader over a device-pixel rectangle.
  QImage rasterize(const QTransform& userToDevice, const QRect& deviceRect) const;
  // A brush that paints the shader through `painter` over `userBounds`
  // (native, or a texture rasterised for the device pixels it covers).
  QBrush brushFor(const QPainter& painter, const QRectF& userBounds) const;

  // A copy whose colours pass through `f` (used by colour filters).
  template <typename F>
  Shader withMappedColors(F f) const {
    Shader s = *this;
    for (QColor& c : s.colors_) c = f(c);
    return s;
  }

 private:
  // A shader of `kind` with the parts every gradient shares.
  static Shader gradient(Kind kind, std::vector<QColor> colors, std::vector<double> stops, TileMode tile,
                         QTransform localMatrix);
  void normaliseStops();

  Kind kind_ = Kind::none;
  std::vector<QColor> colors_;
  std::vector<double> stops_;
  TileMode tile_ = TileMode::clamp;
  QTransform local_;
  QPointF a_, b_;           // linear: from, to; radial: centre, focal; sweep: centre
  double r1_ = 0, r0_ = 0;  // radial: radius, focal radius
  double start_ = 0, end_ = 0;
};

}  // namespace ui
