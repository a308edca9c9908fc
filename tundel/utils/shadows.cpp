/*
 * Turns property values into box shadows. parseBoxShadow builds one shadow from a map and fills
 * absent keys with defaults. parseBoxShadows accepts a list of such maps or a single map, and
 * getBoxShadows reads a control's raw property and hands it to parseBoxShadows.
 */
#include "tundel/utils/shadows.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"

namespace tundel {

std::optional<ui::BoxShadow> parseBoxShadow(const Value& value, const ThemeColors* theme,
                                            std::optional<ui::BoxShadow> defaultValue) {
  if (!value.isMap()) return defaultValue;
  // A negative blur radius is raised to 0 (for example -3 gives 0), while the spread radius keeps
  // its sign.
  return ui::BoxShadow{.color = *parseColor(value["color"], theme, ui::Color::black()),
                       .offset = *parseOffset(value["offset"], ui::Offset::zero()),
                       .blurRadius = std::max(0.0, parseLength(value["blur_radius"], 0)),
                       .spreadRadius = parseLength(value["spread_radius"], 0),
                       .blurStyle = parseBlurStyle(value["blur_style"])};
}

std::vector<ui::BoxShadow> parseBoxShadows(const Value& value, const ThemeColors* theme) {
  std::vector<ui::BoxShadow> shadows;
  // Non-map list items yield nothing and are skipped. A value that is not a list is tried as one
  // map, so null gives an empty vector.
  if (const ValueList* list = value.asList()) {
    for (const Value& item : *list)
      if (auto s = parseBoxShadow(item, theme)) shadows.push_back(*s);
  } else if (auto s = parseBoxShadow(value, theme)) {
    shadows.push_back(*s);
  }
  return shadows;
}

std::vector<ui::BoxShadow> getBoxShadows(const Control& control, std::string_view name, const ThemeColors* theme) {
  return parseBoxShadows(rawProperty(control, name), theme);
}

}  // namespace tundel
