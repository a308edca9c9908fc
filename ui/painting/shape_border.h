// Outlined shapes of controls (buttons, cards, chips, dialogs): rounded
// rectangle, stadium, circle (with eccentricity), beveled rectangle,
// continuous ("squircle") rectangle and star, each with a border side, plus
// shapes a component defines itself (CustomShape). Gives the outer path for
// clipping, the inner path for ink, paints the side, and blends between any
// two shapes for shape animations.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"
#include "ui/painting/border.h"

#include <QPainterPath>

#include <memory>
#include <optional>

class QPainter;

namespace ui {

struct ShapeBorder;

// A shape a component adds of its own. Only outerPath() is required; the
// side, if any, is the component's to paint.
class CustomShape {
 public:
  virtual ~CustomShape() = default;
  virtual QPainterPath outerPath(const Rect& rect, TextDirection direction) const = 0;
  virtual QPainterPath innerPath(const Rect& rect, TextDirection direction) const {
    return outerPath(rect, direction);
  }
  virtual void paint(QPainter&, const Rect&, TextDirection) const {}
  virtual EdgeInsets dimensions() const { return {}; }
  // A blend from this shape towards `other`, or from `other` towards this
  // one; nullopt leaves it to the generic blend (a cross-fade of outlines).
  virtual std::optional<ShapeBorder> lerpTo(const ShapeBorder& other, double t) const;
  virtual std::optional<ShapeBorder> lerpFrom(const ShapeBorder& other, double t) const;
  // Shapes are equal when they draw the same; by default only to themselves.
  virtual bool equals(const CustomShape& other) const { return this == &other; }
};

// A star, or a regular polygon with an inner ratio of cos(pi / points).
struct StarGeometry {
  double points = 5;
  double innerRadiusRatio = 0.4;  // valley radius over point radius
  double pointRounding = 0;       // 0..1 of the corner rounded off
  double valleyRounding = 0;
  double rotation = 0;  // degrees, clockwise; 0 has a point straight up
  double squash = 0;    // 0 keeps the star regular, 1 stretches it to the box

  static StarGeometry lerp(const StarGeometry& a, const StarGeometry& b, double t);
  friend bool operator==(const StarGeometry&, const StarGeometry&) = default;
};

struct ShapeBorder {
  enum class Kind { roundedRectangle, stadium, circle, beveledRectangle, continuousRectangle, star, custom };

  Kind kind = Kind::roundedRectangle;
  BorderSide side = BorderSide::none();
  BorderRadiusGeometry borderRadius = {};  // rounded, beveled and continuous rectangles
  double eccentricity = 0;                 // circle: 0 a circle in the box, 1 the box's oval
  StarGeometry star = {};
  std::shared_ptr<const CustomShape> custom = {};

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
  static ShapeBorder starShape(StarGeometry g = {}, BorderSide s = BorderSide::none()) {
    return {Kind::star, s, {}, 0, g};
  }
  static ShapeBorder polygon(double sides, BorderSide s = BorderSide::none());
  static ShapeBorder customShape(std::shared_ptr<const CustomShape> shape) {
    return {Kind::custom, BorderSide::none(), {}, 0, {}, std::move(shape)};
  }

  // The space the side takes inside the shape.
  EdgeInsets dimensions() const;
  // The outline of the shape over `rect`, for clipping and filling.
  QPainterPath outerPath(const Rect& rect, TextDirection direction = TextDirection::ltr) const;
  // The outline inside the side, for content and ink.
  QPainterPath innerPath(const Rect& rect, TextDirection direction = TextDirection::ltr) const;
  // Paints the side (nothing when it is none).
  void paint(QPainter& painter, const Rect& rect, TextDirection direction = TextDirection::ltr) const;

  // The same shape with another side.
  ShapeBorder withSide(const BorderSide& s) const;
  // Shapes of one kind blend their radii, sides and star geometry; rounded
  // rectangles, stadiums and circles blend into each other through rounded
  // rectangles; anything else cross-fades its outline at the midpoint.
  static ShapeBorder lerp(const ShapeBorder& a, const ShapeBorder& b, double t);

  friend bool operator==(const ShapeBorder& a, const ShapeBorder& b);
};

}  // namespace ui
