// The decoration of a box: colour or gradient, an image, a border, corner
// radii or a circle, shadows. paintBoxDecoration() draws it in the usual order
// (shadows, background, image, border). Pieces: border.h, gradient.h,
// decoration_image.h; blurred shadows come from gaussian_blur.h.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/shared_optional.h"
#include "ui/foundation/text_direction.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/border.h"
#include "ui/painting/decoration_image.h"
#include "ui/painting/gradient.h"
#include "ui/painting/paint.h"

#include <optional>
#include <vector>

class QPainter;
class QPainterPath;

namespace ui {

struct BoxShadow {
  Color color = Color::black();
  Offset offset = {};
  double blurRadius = 0;
  double spreadRadius = 0;
  BlurStyle blurStyle = BlurStyle::normal;

  // The Gaussian sigma of the blur radius (blurSigmaFromRadius).
  double blurSigma() const;
  friend bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

// The parts beyond the colour are shared, not copied: a decoration passes
// from container to decorated box to render object, and most set few parts.
struct BoxDecoration {
  std::optional<Color> color = {};
  SharedOptional<Gradient> gradient = {};  // over the colour when both are set
  SharedOptional<DecorationImage> image = {};
  SharedOptional<Border> border = {};
  SharedOptional<BorderRadiusGeometry> borderRadius = {};  // ignored for circles
  std::vector<BoxShadow> boxShadow = {};
  std::optional<BlendMode> backgroundBlendMode = {};
  BoxShape shape = BoxShape::rectangle;

  // The space the border takes inside the box.
  EdgeInsets padding() const;
  // The decoration's outline for `rect` (for clipping and hit tests).
  QPainterPath clipPath(const Rect& rect, TextDirection direction = TextDirection::ltr) const;
  // Whether `point` (box coordinates, box of `size`) hits the decoration.
  bool hitTest(Size size, Offset point, TextDirection direction = TextDirection::ltr) const;

  friend bool operator==(const BoxDecoration&, const BoxDecoration&) = default;
};

// Paints `decoration` over `rect`: shadows, background colour or gradient,
// image, then border.
void paintBoxDecoration(QPainter& painter, const Rect& rect, const BoxDecoration& decoration,
                        TextDirection direction = TextDirection::ltr);

// Paints the shadows alone (also used by shapes that are not boxes).
void paintBoxShadows(QPainter& painter, const Rect& rect, const std::vector<BoxShadow>& shadows, BoxShape shape,
                     const std::optional<BorderRadius>& radius);

}  // namespace ui
