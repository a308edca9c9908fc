/*
 * Parses properties that can differ by interaction state into WidgetStateProperty values. Each
 * typed parseWidgetState* form hands a decoder for one value to getWidgetStateProperty. That
 * function treats the value as a plain value or as a state map, checking the keys against
 * kStateNames through isStateMap. The get* forms first read the control's raw property by name and
 * then parse it the same way. Border sides follow their own plain-or-map rule, because a single
 * side is itself a map.
 */
#include "tundel/utils/widget_state.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/enum_table.h"
#include "tundel/utils/icons.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// The names are all lower case. isStateMap compares keys against them exactly, so a key "Hovered"
// makes the whole map plain. widgetStateByName goes through parseEnum instead. "default" is absent
// from the table, so it names no state.
constexpr EnumName<ui::WidgetState> kStateNames[] = {
    {"hovered", ui::WidgetState::hovered},   {"focused", ui::WidgetState::focused},
    {"pressed", ui::WidgetState::pressed},   {"dragged", ui::WidgetState::dragged},
    {"selected", ui::WidgetState::selected}, {"scrolledUnder", ui::WidgetState::scrolledUnder},
    {"disabled", ui::WidgetState::disabled}, {"error", ui::WidgetState::error},
};

}  // namespace

// stateEntries stores every map key in this form, so the "default" comparison in resolve matches "
// Default " as well. For example, "  Hovered " becomes "hovered".
std::string normalizeStateKey(std::string_view key) { return lowerCaseText(trimmedText(key)); }

std::optional<ui::WidgetState> widgetStateByName(std::string_view key) {
  // The lookup ignores case already; only the spaces go.
  return parseEnum<ui::WidgetState>(kStateNames, trimmedText(key));
}

// This is an exact, case-sensitive test. For example, {"hovered": red, "size": 2} gives false, and
// getWidgetStateProperty then treats the whole map as one plain value. An empty map gives true,
// but getWidgetStateProperty tests for emptiness first.
bool isStateMap(const ValueMap& map) {
  for (const auto& [key, value] : map) {
    if (key == "default") continue;
    bool known = false;
    // This is a linear scan over the eight names for each key; once `known` is true it stays true.
    for (const auto& s : kStateNames) known = known || s.name == key;
    if (!known) return false;
  }
  return true;
}

// The theme pointer is copied into the decoder and passed to parseColor for every entry.
// defaultValue is what resolve returns when no entry applies or when the chosen entry failed to
// decode.
std::optional<WidgetStateProperty<ui::Color>> parseWidgetStateColor(const Value& value, const ThemeColors* theme,
                                                                    std::optional<ui::Color> defaultValue) {
  return getWidgetStateProperty<ui::Color>(
      value, [theme](const Value& v) { return parseColor(v, theme); }, defaultValue);
}

std::optional<WidgetStateProperty<double>> parseWidgetStateDouble(const Value& value,
                                                                  std::optional<double> defaultValue) {
  return getWidgetStateProperty<double>(
      value, [](const Value& v) { return parseDouble(v); }, defaultValue);
}

std::optional<WidgetStateProperty<bool>> parseWidgetStateBool(const Value& value, std::optional<bool> defaultValue) {
  return getWidgetStateProperty<bool>(
      value, [](const Value& v) { return parseBool(v); }, defaultValue);
}

std::optional<WidgetStateProperty<ui::EdgeInsets>> parseWidgetStateEdgeInsets(
    const Value& value, std::optional<ui::EdgeInsets> defaultValue) {
  return getWidgetStateProperty<ui::EdgeInsets>(
      value, [](const Value& v) { return parseEdgeInsets(v); }, defaultValue);
}

std::optional<WidgetStateProperty<ui::Size>> parseWidgetStateSize(const Value& value,
                                                                  std::optional<ui::Size> defaultValue) {
  return getWidgetStateProperty<ui::Size>(
      value, [](const Value& v) { return parseSize(v); }, defaultValue);
}

std::optional<WidgetStateProperty<ui::ShapeBorder>> parseWidgetStateOutlinedBorder(
    const Value& value, const ThemeColors* theme, std::optional<ui::ShapeBorder> defaultValue) {
  return getWidgetStateProperty<ui::ShapeBorder>(
      value, [theme](const Value& v) { return parseOutlinedBorder(v, theme); }, defaultValue);
}

std::optional<WidgetStateProperty<ui::MouseCursor>> parseWidgetStateMouseCursor(
    const Value& value, std::optional<ui::MouseCursor> defaultValue) {
  return getWidgetStateProperty<ui::MouseCursor>(
      value, [](const Value& v) { return parseMouseCursor(v); }, defaultValue);
}

// This form takes no default value. The decoder holds `resolver` by reference, and
// getWidgetStateProperty uses it only during this call.
std::optional<WidgetStateProperty<ui::IconData>> parseWidgetStateIcon(
    const Value& value, const std::function<std::optional<ui::IconData>(int64_t)>& resolver) {
  return getWidgetStateProperty<ui::IconData>(value,
                                              [&resolver](const Value& v) { return parseIconData(v, resolver); });
}

std::optional<WidgetStateProperty<ui::Color>> getWidgetStateColor(const Control& control, std::string_view name,
                                                                  const ThemeColors* theme) {
  return parseWidgetStateColor(rawProperty(control, name), theme);
}
std::optional<WidgetStateProperty<double>> getWidgetStateDouble(const Control& control, std::string_view name) {
  return parseWidgetStateDouble(rawProperty(control, name));
}
std::optional<WidgetStateProperty<ui::EdgeInsets>> getWidgetStatePadding(const Control& control,
                                                                         std::string_view name) {
  // This goes through the inline padding alias, which parses edge insets.
  return parseWidgetStatePadding(rawProperty(control, name));
}
std::optional<WidgetStateProperty<ui::ShapeBorder>> getWidgetStateOutlinedBorder(const Control& control,
                                                                                 const ThemeColors* theme,
                                                                                 std::string_view name) {
  return parseWidgetStateOutlinedBorder(rawProperty(control, name), theme);
}
std::optional<WidgetStateProperty<ui::MouseCursor>> getWidgetStateMouseCursor(const Control& control,
                                                                              std::string_view name) {
  return parseWidgetStateMouseCursor(rawProperty(control, name));
}
std::optional<WidgetStateProperty<ui::IconData>> getWidgetStateIcon(
    const Control& control, const std::function<std::optional<ui::IconData>(int64_t)>& resolver,
    std::string_view name) {
  return parseWidgetStateIcon(rawProperty(control, name), resolver);
}

// A side is itself a map, so the plain test differs from getWidgetStateProperty. A map is one side
// when it has "width" or "color", and a non-map value counts as plain too. Other maps are not
// checked with isStateMap, so an unknown key still becomes an entry whose state is empty. Such an
// entry can only match if it is "default". For example, {"hovered": {"width": 2}, "Default": {}}
// gives a hovered side and a default side. An empty map gives no entries, so every state resolves
// to none.
std::optional<WidgetStateBorderSide> parseWidgetStateBorderSide(const Value& value, const ThemeColors* theme,
                                                                ui::Color defaultSideColor) {
  if (value.isNull()) return std::nullopt;
  // The default colour is captured here, so each side without a colour of its own takes it.
  const auto side = [theme, defaultSideColor](const Value& v) { return parseBorderSide(v, theme, defaultSideColor); };
  const ValueMap* map = value.asMap();
  const bool plain = !map || map->contains("width") || map->contains("color");
  // No caller default is given, so a state that matches nothing resolves to ui::BorderSide::none()
  // in WidgetStateBorderSide::resolve.
  return WidgetStateBorderSide(
      WidgetStateProperty<ui::BorderSide>(stateEntries<ui::BorderSide>(value, plain, side), std::nullopt));
}

std::optional<WidgetStateBorderSide> getWidgetStateBorderSide(const Control& control, std::string_view name,
                                                              const ThemeColors* theme) {
  // This form uses the parser's default side colour, black.
  return parseWidgetStateBorderSide(rawProperty(control, name), theme);
}

}  // namespace tundel
