// Borders of boxes: one side's colour, width, style and stroke alignment
// (inside, centre or outside the edge), a per-side Border, and painting it on
// a rectangle, a rounded rectangle or a circle. Part of box_decoration.h.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"

#include <optional>

class QPainter;

namespace ui {

enum class BorderStyle { none, solid };
enum class BoxShape { rectangle, circle };

struct BorderSide {
  static constexpr double kStrokeAlignInside = -1.0;
  static constexpr double kStrokeAlignCenter = 0.0;
  static constexpr double kStrokeAlignOutside = 1.0;

  Color color = Color::black();
  double width = 1.0;  // 0 is a hairline
  BorderStyle style = BorderStyle::solid;
  double strokeAlign = kStrokeAlignInside;  // -1 inside the edge .. 1 outside

  static constexpr BorderSide none() { return {Color::black(), 0, BorderStyle::none}; }
  bool isNone() const { return style == BorderStyle::none; }
  // How far the stroke reaches inside and outside the edge.
  double strokeInset() const { return width * (1 - (1 + strokeAlign) / 2); }
  double strokeOutset() const { return width * (1 + strokeAlign) / 2; }
  // Where the stroke's centre line sits relative to the edge (doubled).
  double strokeOffset() const { return width * strokeAlign; }

  // Width and alignment blend; a side of another style fades in from (or
  // out to) a transparent stroke of its own colour. A width blended below
  // zero is no side.
  static BorderSide lerp(const BorderSide& a, const BorderSide& b, double t);

  friend bool operator==(const BorderSide&, const BorderSide&) = default;
};

struct Border {
  BorderSide top = BorderSide::none();
  BorderSide right = BorderSide::none();
  BorderSide bottom = BorderSide::none();
  BorderSide left = BorderSide::none();

  static Border all(BorderSide side) { return {side, side, side, side}; }
  static Border symmetric(BorderSide vertical, BorderSide horizontal) {
    return {horizontal, vertical, horizontal, vertical};
  }
  bool isUniform() const { return top == right && top == bottom && top == left; }
  // The space the border takes inside the box.
  EdgeInsets dimensions() const;

  // Paints the border for a box of `rect` with the box's shape and radius.
  // With a radius or a circle the visible sides must share colour and style
  // (as every toolkit of this kind requires); otherwise the first visible
  // side's colour is used for all.
  void paint(QPainter& painter, const Rect& rect, BoxShape shape = BoxShape::rectangle,
             const std::optional<BorderRadius>& radius = {}) const;

  // Side by side.
  static Border lerp(const Border& a, const Border& b, double t);

  friend bool operator==(const Border&, const Border&) = default;
};

}  // namespace ui
