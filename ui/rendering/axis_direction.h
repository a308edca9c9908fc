// Which way content scrolls: the axis plus the direction in which the
// scroll offset grows (down for a normal list, up for a reversed one).
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"

namespace ui {

enum class AxisDirection { up, right, down, left };

constexpr Axis axisOf(AxisDirection d) {
  return d == AxisDirection::up || d == AxisDirection::down ? Axis::vertical : Axis::horizontal;
}
// True when a growing offset moves content towards the bottom or right
// of the screen (the origin of the content is at the far end).
constexpr bool isReversed(AxisDirection d) { return d == AxisDirection::up || d == AxisDirection::left; }
constexpr AxisDirection flipAxisDirection(AxisDirection d) {
  switch (d) {
    case AxisDirection::up: return AxisDirection::down;
    case AxisDirection::right: return AxisDirection::left;
    case AxisDirection::down: return AxisDirection::up;
    case AxisDirection::left: return AxisDirection::right;
  }
  return d;
}
// The direction a vertical or horizontal list grows in.
constexpr AxisDirection axisDirectionOf(Axis axis, bool reverse) {
  if (axis == Axis::vertical) return reverse ? AxisDirection::up : AxisDirection::down;
  return reverse ? AxisDirection::left : AxisDirection::right;
}

// Extent of a size or component of an offset along / across an axis.
constexpr double mainExtent(Size s, Axis a) { return a == Axis::vertical ? s.height : s.width; }
constexpr double crossExtent(Size s, Axis a) { return a == Axis::vertical ? s.width : s.height; }
constexpr double mainOf(Offset o, Axis a) { return a == Axis::vertical ? o.dy : o.dx; }
constexpr Offset offsetAlong(Axis a, double main, double cross = 0) {
  return a == Axis::vertical ? Offset{cross, main} : Offset{main, cross};
}
constexpr Size sizeAlong(Axis a, double main, double cross) {
  return a == Axis::vertical ? Size{cross, main} : Size{main, cross};
}

}  // namespace ui
