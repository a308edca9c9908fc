// Gradients as decorations describe them: in terms of the painted box
// (alignments, a radius relative to the shorter side, a rotation about the
// box's centre). createShader() turns one into a Shader (shader.h) for a rect.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/color.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"
#include "ui/painting/shader.h"

#include <optional>
#include <vector>

namespace ui {

struct Gradient {
  enum class Kind { linear, radial, sweep };

  Kind kind = Kind::linear;
  std::vector<Color> colors = {};
  std::vector<double> stops = {};  // empty, or one per colour in [0, 1]
  TileMode tileMode = TileMode::clamp;
  std::optional<double> rotation = {};  // radians, about the box's centre

  // linear
  AlignmentGeometry begin = Alignment::centerLeft();
  AlignmentGeometry end = Alignment::centerRight();
  // radial and sweep
  AlignmentGeometry center = Alignment::center();
  double radius = 0.5;  // of the box's shorter side
  std::optional<AlignmentGeometry> focal = {};
  double focalRadius = 0;  // of the box's shorter side
  double startAngle = 0;
  double endAngle = 6.283185307179586;

  // The shader that paints this gradient over `rect`.
  Shader createShader(const Rect& rect, TextDirection direction = TextDirection::ltr) const;

  // The colours with their opacity multiplied by `factor`.
  Gradient scaled(double factor) const;
  // Two gradients of one kind blend colours at the union of their stops and
  // their geometry; gradients of different kinds fade one out and the other
  // in through the midpoint. A missing gradient is a transparent one.
  static std::optional<Gradient> lerp(const std::optional<Gradient>& a, const std::optional<Gradient>& b, double t);

  friend bool operator==(const Gradient&, const Gradient&) = default;
};

// The point of an alignment inside a rect.
Offset alignmentWithinRect(Alignment a, const Rect& rect);

// The transform that rotates a shader by `radians` about the centre of `rect`.
QTransform gradientRotation(double radians, const Rect& rect);

}  // namespace ui
