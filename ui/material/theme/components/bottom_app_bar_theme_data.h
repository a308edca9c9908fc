// Bottom app bars: colour, elevation, height, padding and the notch cut for the
// floating button. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/material/theme/notched_shape.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct BottomAppBarThemeData {
  std::optional<Color> color = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<double> elevation = {};
  std::optional<double> height = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<NotchedShape> shape = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.color, s.shadowColor, s.surfaceTintColor, s.elevation, s.height, s.padding, s.shape);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  BottomAppBarThemeData merge(const BottomAppBarThemeData& fallback) const;
  static BottomAppBarThemeData lerp(const BottomAppBarThemeData& a, const BottomAppBarThemeData& b, double t);
  friend bool operator==(const BottomAppBarThemeData&, const BottomAppBarThemeData&) = default;
};

}  // namespace ui::material
