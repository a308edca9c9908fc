// Reads the keys of a theme or sub-theme map onto the fields of a toolkit
// theme struct: a key that decodes replaces the field, a null, absent or
// undecodable key leaves it as the base had it. Each overload picks the
// decoder of the field's type, so a sub-theme decoder reads as its key list.
// Read next: theme_decoder.h.
#pragma once

#include "tundel/protocol/value.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/icons.h"
#include "ui/foundation/alignment.h"
#include "ui/foundation/border_radius.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/buttons/button_style.h"
#include "ui/material/theme/visual_density.h"
#include "ui/painting/border.h"
#include "ui/painting/icon_data.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"
#include "ui/scheduler/clock.h"
#include "ui/text/text_style.h"

#include <optional>
#include <string_view>

namespace ui::material {
struct ThemeData;
}

namespace tundel {

class ThemeMapReader {
 public:
  // `theme` resolves colour role names and the platform's density; it must
  // outlive the reader.
  ThemeMapReader(const ValueMap& map, const ui::material::ThemeData& theme, IconResolver icons = iconDataForCode);

  const Value& operator[](std::string_view key) const { return map_[key]; }
  const ThemeColors* colors() const { return &colors_; }
  const ui::material::ThemeData& theme() const { return theme_; }
  const IconResolver& icons() const { return icons_; }

  void read(std::string_view key, std::optional<ui::Color>& field) const;
  void read(std::string_view key, std::optional<double>& field) const;
  void read(std::string_view key, std::optional<bool>& field) const;
  void read(std::string_view key, std::optional<ui::TextStyle>& field) const;
  void read(std::string_view key, std::optional<ui::ShapeBorder>& field) const;  // an outlined shape
  void read(std::string_view key, std::optional<ui::EdgeInsets>& field) const;
  void read(std::string_view key, std::optional<ui::BoxConstraints>& field) const;
  void read(std::string_view key, std::optional<ui::BorderSide>& field) const;
  void read(std::string_view key, std::optional<ui::Clip>& field) const;
  void read(std::string_view key, std::optional<ui::AlignmentGeometry>& field) const;
  void read(std::string_view key, std::optional<ui::material::VisualDensity>& field) const;
  void read(std::string_view key, std::optional<ui::Size>& field) const;
  void read(std::string_view key, std::optional<ui::Offset>& field) const;
  void read(std::string_view key, std::optional<ui::BorderRadius>& field) const;
  void read(std::string_view key, std::optional<ui::Radius>& field) const;
  void read(std::string_view key, std::optional<ui::Duration>& field) const;  // milliseconds
  void read(std::string_view key, std::optional<ui::IconData>& field) const;  // an icon code
  void read(std::string_view key, std::optional<ui::material::ButtonStyle>& field) const;

  // State maps (a plain value applies in every state).
  void read(std::string_view key, ui::WidgetStateProperty<ui::Color>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<double>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<bool>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<ui::TextStyle>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<ui::MouseCursor>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<ui::ShapeBorder>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<ui::EdgeInsets>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<ui::Size>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<ui::BorderSide>& field) const;
  void read(std::string_view key, ui::WidgetStateProperty<ui::IconData>& field) const;

  // A field with a decoder of its own (enumerations): `decode(value)` gives
  // an optional value.
  template <class T, class Decode>
  void read(std::string_view key, std::optional<T>& field, Decode decode) const {
    if (auto decoded = decode(map_[key])) field = T(*decoded);
  }

 private:
  const ValueMap& map_;
  const ui::material::ThemeData& theme_;
  SchemeColors colors_;
  IconResolver icons_;
};

// The sub-theme `base` with the keys of the map `value` read onto it by
// `fill(keys, subTheme)`; nothing for null or a non-map.
template <class T, class Fill>
std::optional<T> overrideSubTheme(const Value& value, const ui::material::ThemeData& theme, const T& base, Fill fill,
                                  IconResolver icons = iconDataForCode) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const ThemeMapReader keys(*map, theme, std::move(icons));
  T subTheme = base;
  fill(keys, subTheme);
  return subTheme;
}

}  // namespace tundel
