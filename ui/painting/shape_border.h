// Outlined shapes of controls (buttons, cards, chips, dialogs): rounded
// rectangle, stadium, circle (with eccentricity), beveled rectangle and
// continuous ("squircle") rectangle, each with a border side. Gives the outer
// path for clipping, the inner path for ink, and paints the side.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"
#include "ui/painting/border.h"

#include <QPainterPath>

class QPainter;

namespace ui {

struct ShapeBorder {
  enum class Kind { roundedRectangle, stadium, circle, beveledRectangle, continuousRectangle };

  Kind kind = Kind::roundedRectangle;
  BorderSide side = BorderSide::none();
  BorderRadiusGeometry borderRadius = {};  // rounded, beveled and continuous rectangles
  double eccentricity = 0;                 // circle: 0 a circle in the box, 1 the box's oval

  static ShapeBorder roundedRectangle(BorderRadius r = {}, BorderSide s = BorderSide::none()) {
    return {Kind::roundedRectangle, s, r};
  }
  static ShapeBorder stadium(BorderSide s = BorderSide::none()) { return {Kind::stadium, s}; }
  static ShapeBorder circle(BorderSide s = BorderSide::none(), double eccentricity = 0) {
    return {Kind::circle, s, {}, eccentricity};
  }
  static ShapeBorder beveled(BorderRadius r = {}, BorderSide s = BorderSide::none()) {
    return {Kind::beveledRectangle, s, r};
  }
  static ShapeBorder continuous(BorderRadius r = {}, BorderSide s = BorderSide::none()) {
    return {Kind::continuousRectangle, s, r};
  }

  // The space the side takes inside the shape.
  EdgeInsets dimensions() const;
  // The outline of the shape over `rect`, for clipping and filling.
  QPainterPath outerPath(const Rect& rect, TextDirection direction = TextDirection::ltr) const;
  // The outline inside the side, for content and ink.
  QPainterPath innerPath(const Rect& rect, TextDirection direction = TextDirection::ltr) const;
  // Paints the side (nothing when it is none).
  void paint(QPainter& painter, const Rect& rect, TextDirection direction = TextDirection::ltr) const;

  friend bool operator==(const ShapeBorder&, const ShapeBorder&) = default;
};

}  // namespace ui
