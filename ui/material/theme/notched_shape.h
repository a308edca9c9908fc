// The notch a bottom app bar cuts for a floating button docked in it: a
// circular notch (optionally inverted) or one that follows the button's own
// shape (automatic, from a host and a guest shape).
#pragma once

#include "ui/painting/shape_border.h"

#include <optional>

namespace ui::material {

struct NotchedShape {
  enum class Kind { circular, automatic };

  Kind kind = Kind::circular;
  bool inverted = false;                         // circular
  ShapeBorder host = ShapeBorder::continuous();  // automatic
  std::optional<ShapeBorder> guest = {};         // automatic; the button's shape when unset

  friend bool operator==(const NotchedShape&, const NotchedShape&) = default;
};

}  // namespace ui::material
