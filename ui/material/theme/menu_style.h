// The look of a menu's surface (dropdowns, cascading menus, menu bars):
// per-state colours, elevation, padding, sizes, side, shape, cursor,
// density and alignment.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/theme/visual_density.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"

#include <optional>
#include <tuple>

namespace ui::material {

// Menu surface style in which eleven properties are WidgetStateProperty values resolved per widget
// state, and only visualDensity and alignment are plain optionals. No merge or lerp is declared;
// the defaulted operator== compares every member.
struct MenuStyle {
  WidgetStateProperty<Color> backgroundColor = {};
  WidgetStateProperty<Color> shadowColor = {};
  WidgetStateProperty<Color> surfaceTintColor = {};
  WidgetStateProperty<double> elevation = {};
  WidgetStateProperty<EdgeInsets> padding = {};
  WidgetStateProperty<Size> minimumSize = {};
  WidgetStateProperty<Size> fixedSize = {};
  WidgetStateProperty<Size> maximumSize = {};
  WidgetStateProperty<BorderSide> side = {};
  WidgetStateProperty<ShapeBorder> shape = {};
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<VisualDensity> visualDensity = {};
  std::optional<AlignmentGeometry> alignment = {};

  // Returns references to all thirteen members, in declaration order, for code that walks the
  // style generically.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.shadowColor, s.surfaceTintColor, s.elevation, s.padding, s.minimumSize,
                    s.fixedSize, s.maximumSize, s.side, s.shape, s.mouseCursor, s.visualDensity, s.alignment);
  }
  friend bool operator==(const MenuStyle&, const MenuStyle&) = default;
};

}  // namespace ui::material
