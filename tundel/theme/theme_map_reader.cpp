/*
 * Each ThemeMapReader overload looks up its key, runs the decoder for the field's type and writes
 * the field only when decoding produced a value. Colour decoders get scheme colours built from the
 * base theme. The density decoder gets the base theme's platform, and icons use the stored
 * resolver. Because a failed decode writes nothing, reading keys onto a copy of a base theme
 * leaves the base with only the decodable keys overridden.
 */
#include "tundel/theme/theme_map_reader.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/button_style.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/utils/state_property.h"
#include "tundel/utils/text_style.h"
#include "tundel/utils/visual_density.h"
#include "tundel/utils/widget_state.h"
#include "ui/material/theme/theme_data.h"

namespace tundel {

namespace {

// An empty result leaves the base's value in place instead of clearing it.
template <class T>
void replace(std::optional<T>& field, std::optional<T> decoded) {
  if (decoded) field = std::move(decoded);
}

// The decoded property is converted to the toolkit's WidgetStateProperty by toStateProperty before
// it replaces the field.
template <class T>
void replace(ui::WidgetStateProperty<T>& field, const std::optional<WidgetStateProperty<T>>& decoded) {
  if (decoded) field = toStateProperty(*decoded);
}

}  // namespace

// colors_ is built once from the base theme's scheme, so colour role names resolve against the
// base, not against a scheme the same map may set elsewhere.
ThemeMapReader::ThemeMapReader(const ValueMap& map, const ui::material::ThemeData& theme, IconResolver icons)
    : map_(map), theme_(theme), colors_(theme.colorScheme), icons_(std::move(icons)) {}

void ThemeMapReader::read(std::string_view key, std::optional<ui::Color>& field) const {
  replace(field, parseColor(map_[key], &colors_));
}
void ThemeMapReader::read(std::string_view key, std::optional<double>& field) const {
  replace(field, parseDouble(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<bool>& field) const {
  replace(field, parseBool(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::TextStyle>& field) const {
  replace(field, parseTextStyle(map_[key], &colors_));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::ShapeBorder>& field) const {
  replace(field, parseOutlinedBorder(map_[key], &colors_));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::EdgeInsets>& field) const {
  replace(field, parseEdgeInsets(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::BoxConstraints>& field) const {
  replace(field, parseBoxConstraints(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::BorderSide>& field) const {
  replace(field, parseBorderSide(map_[key], &colors_));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::Clip>& field) const {
  replace(field, parseClip(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::AlignmentGeometry>& field) const {
  // This and the duration overload skip replace because their decoders return a type other than
  // the field's; the result is converted first.
  if (auto alignment = parseAlignment(map_[key])) field = ui::AlignmentGeometry(*alignment);
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::material::VisualDensity>& field) const {
  // The decoder gets no explicit default density, only the base theme's platform.
  replace(field, parseVisualDensity(map_[key], std::nullopt, theme_.platform));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::Size>& field) const {
  replace(field, parseSize(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::Offset>& field) const {
  replace(field, parseOffset(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::BorderRadius>& field) const {
  replace(field, parseBorderRadius(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::Radius>& field) const {
  replace(field, parseRadius(map_[key]));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::Duration>& field) const {
  // The field is rebuilt from the decoded value's microsecond count.
  if (auto duration = parseDuration(map_[key])) field = ui::Duration(duration->microseconds);
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::IconData>& field) const {
  replace(field, parseIconData(map_[key], icons_));
}
void ThemeMapReader::read(std::string_view key, std::optional<ui::material::ButtonStyle>& field) const {
  replace(field, parseButtonStyle(map_[key], &colors_));
}

// A state overload replaces the whole property, so states the map leaves out are not kept from the
// base property.
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::Color>& field) const {
  replace(field, parseWidgetStateColor(map_[key], &colors_));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<double>& field) const {
  replace(field, parseWidgetStateDouble(map_[key]));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<bool>& field) const {
  replace(field, parseWidgetStateBool(map_[key]));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::TextStyle>& field) const {
  replace(field, parseWidgetStateTextStyle(map_[key], &colors_));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::MouseCursor>& field) const {
  replace(field, parseWidgetStateMouseCursor(map_[key]));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::ShapeBorder>& field) const {
  replace(field, parseWidgetStateOutlinedBorder(map_[key], &colors_));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::EdgeInsets>& field) const {
  replace(field, parseWidgetStateEdgeInsets(map_[key]));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::Size>& field) const {
  replace(field, parseWidgetStateSize(map_[key]));
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::BorderSide>& field) const {
  // The decoded holder's sides() are converted rather than the holder itself.
  if (auto sides = parseWidgetStateBorderSide(map_[key], &colors_)) field = toStateProperty(sides->sides());
}
void ThemeMapReader::read(std::string_view key, ui::WidgetStateProperty<ui::IconData>& field) const {
  replace(field, parseWidgetStateIcon(map_[key], icons_));
}

}  // namespace tundel
