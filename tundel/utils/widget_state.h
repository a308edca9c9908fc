// State maps: a property that differs by interaction state, sent either as a
// plain value (every state) or as a map from state names ("hovered",
// "pressed", ..., "default") to values. Entries keep the order they arrived
// in, and that order decides between simultaneous states: the first listed
// active state wins. Read next: ui/foundation/widget_state.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tundel/protocol/value.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/widget_state.h"
#include "ui/input/mouse_cursor.h"
#include "ui/painting/border.h"
#include "ui/painting/icon_data.h"
#include "ui/painting/shape_border.h"

namespace tundel {

class Control;
class ThemeColors;

// The state named by a key (trimmed, any letter case), or nothing ("default"
// and unknown keys name none).
std::optional<ui::WidgetState> widgetStateByName(std::string_view key);
// Whether every key of the map is a state name or "default", spelled exactly.
bool isStateMap(const ValueMap& map);
// Trimmed and in lower case.
std::string normalizeStateKey(std::string_view key);

template <class T>
class WidgetStateProperty {
 public:
  struct Entry {
    std::string key;  // trimmed, lower case
    std::optional<T> value;
    std::optional<ui::WidgetState> state = {};  // the state `key` names, filled in on construction
  };

  WidgetStateProperty(std::vector<Entry> entries, std::optional<T> defaultValue)
      : entries_(std::move(entries)), default_(std::move(defaultValue)) {
    // Named once here rather than on every resolve (build and paint call it).
    for (Entry& e : entries_) e.state = widgetStateByName(e.key);
  }

  // The value of the first entry (in arrival order, "default" aside) whose
  // key names an active state; else the "default" entry's. Where that entry
  // did not decode, the caller's default.
  std::optional<T> resolve(ui::WidgetStates states) const {
    for (const Entry& e : entries_)
      if (e.state && states.contains(*e.state)) return e.value ? e.value : default_;
    for (const Entry& e : entries_)
      if (e.key == "default" && e.value) return e.value;
    return default_;
  }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::optional<T> default_;
};

// The entries of a state map: a plain value is one "default" entry, otherwise
// (`value` then is a map) one entry per key, trimmed and in lower case. Every
// value is decoded with `decode` (const Value& -> std::optional<T>).
template <class T, class Decode>
std::vector<typename WidgetStateProperty<T>::Entry> stateEntries(const Value& value, bool plain, Decode decode) {
  std::vector<typename WidgetStateProperty<T>::Entry> entries;
  if (plain) {
    entries.push_back({"default", decode(value)});
  } else {
    for (const auto& [key, item] : *value.asMap()) entries.push_back({normalizeStateKey(key), decode(item)});
  }
  return entries;
}

// Builds a state map: null gives nothing; a non-map, an empty map, or a map
// with a key that is no state name becomes {"default": value}; every entry's
// value is decoded with `decode` (const Value& -> std::optional<T>).
template <class T, class Decode>
std::optional<WidgetStateProperty<T>> getWidgetStateProperty(const Value& value, Decode decode,
                                                             std::optional<T> defaultValue = std::nullopt) {
  if (value.isNull()) return std::nullopt;
  const ValueMap* map = value.asMap();
  const bool plain = !map || map->empty() || !isStateMap(*map);
  return WidgetStateProperty<T>(stateEntries<T>(value, plain, decode), std::move(defaultValue));
}

// Typed forms.
std::optional<WidgetStateProperty<ui::Color>> parseWidgetStateColor(
    const Value& value, const ThemeColors* theme, std::optional<ui::Color> defaultValue = std::nullopt);
std::optional<WidgetStateProperty<double>> parseWidgetStateDouble(const Value& value,
                                                                  std::optional<double> defaultValue = std::nullopt);
std::optional<WidgetStateProperty<bool>> parseWidgetStateBool(const Value& value,
                                                              std::optional<bool> defaultValue = std::nullopt);
std::optional<WidgetStateProperty<ui::EdgeInsets>> parseWidgetStateEdgeInsets(
    const Value& value, std::optional<ui::EdgeInsets> defaultValue = std::nullopt);
inline std::optional<WidgetStateProperty<ui::EdgeInsets>> parseWidgetStatePadding(
    const Value& value, std::optional<ui::EdgeInsets> defaultValue = std::nullopt) {
  return parseWidgetStateEdgeInsets(value, defaultValue);
}
std::optional<WidgetStateProperty<ui::Size>> parseWidgetStateSize(
    const Value& value, std::optional<ui::Size> defaultValue = std::nullopt);
std::optional<WidgetStateProperty<ui::ShapeBorder>> parseWidgetStateOutlinedBorder(
    const Value& value, const ThemeColors* theme, std::optional<ui::ShapeBorder> defaultValue = std::nullopt);
std::optional<WidgetStateProperty<ui::MouseCursor>> parseWidgetStateMouseCursor(
    const Value& value, std::optional<ui::MouseCursor> defaultValue = std::nullopt);
// Icon codes, each resolved to a glyph (icons.h).
std::optional<WidgetStateProperty<ui::IconData>> parseWidgetStateIcon(
    const Value& value, const std::function<std::optional<ui::IconData>(int64_t)>& resolver);

std::optional<WidgetStateProperty<ui::Color>> getWidgetStateColor(const Control& control, std::string_view name,
                                                                  const ThemeColors* theme);
std::optional<WidgetStateProperty<double>> getWidgetStateDouble(const Control& control, std::string_view name);
std::optional<WidgetStateProperty<ui::EdgeInsets>> getWidgetStatePadding(const Control& control,
                                                                         std::string_view name);
// Reads "bar_shape" unless told otherwise.
std::optional<WidgetStateProperty<ui::ShapeBorder>> getWidgetStateOutlinedBorder(const Control& control,
                                                                                 const ThemeColors* theme,
                                                                                 std::string_view name = "bar_shape");
std::optional<WidgetStateProperty<ui::MouseCursor>> getWidgetStateMouseCursor(const Control& control,
                                                                              std::string_view name);
// Reads "thumb_icon" unless told otherwise.
std::optional<WidgetStateProperty<ui::IconData>> getWidgetStateIcon(
    const Control& control, const std::function<std::optional<ui::IconData>(int64_t)>& resolver,
    std::string_view name = "thumb_icon");

// Border sides by state. Used as a plain side it is black, 1 wide, solid,
// inside the edge; resolved, a state with no side (and no "default") is none.
class WidgetStateBorderSide {
 public:
  explicit WidgetStateBorderSide(WidgetStateProperty<ui::BorderSide> sides) : sides_(std::move(sides)) {}
  ui::BorderSide resolve(ui::WidgetStates states) const {
    return sides_.resolve(states).value_or(ui::BorderSide::none());
  }
  static constexpr ui::BorderSide plainSide() { return ui::BorderSide{}; }
  const WidgetStateProperty<ui::BorderSide>& sides() const { return sides_; }

 private:
  WidgetStateProperty<ui::BorderSide> sides_;
};

// Null gives nothing; a map with "width" or "color" is one side for every
// state; otherwise each entry (key trimmed, lower case) is a side map. A side
// without a colour takes `defaultSideColor`.
std::optional<WidgetStateBorderSide> parseWidgetStateBorderSide(const Value& value, const ThemeColors* theme,
                                                                ui::Color defaultSideColor = ui::Color::black());
std::optional<WidgetStateBorderSide> getWidgetStateBorderSide(const Control& control, std::string_view name,
                                                              const ThemeColors* theme);

}  // namespace tundel
