// Text styles from property values: the style map, font weights (with the
// matching "wght" variation for variable fonts), decoration bits, the named
// styles of a theme's text theme, state-dependent styles and text
// selections. Read next: text_spans.h (rich text), ui/text/text_style.h.
#pragma once

#include "tundel/protocol/value.h"
#include "tundel/utils/widget_state.h"
#include "ui/material/theme/text_theme.h"
#include "ui/text/text_selection.h"
#include "ui/text/text_style.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ui {
class BuildContext;
}
namespace ui::material {
struct ThemeData;
}

namespace tundel {

class Control;
class ThemeColors;

// "normal" 400, "bold" 700, "w100".."w900"; any letter case; else nothing.
std::optional<int> parseFontWeight(std::string_view text);
// A weight text starting with "w" also sets the "wght" axis to the rest read
// as a number (0 when it does not parse); else nothing.
std::optional<std::vector<ui::FontVariation>> parseFontVariations(std::string_view text);
// Bits 1 underline, 2 overline, 4 line-through; null or 0 give none.
ui::TextDecoration parseTextDecorations(const Value& value);

// A style map ("size", "weight", "italic", "font_family", ...); null or a
// non-map give the default. Absent keys stay unset, so the ambient style
// fills them.
std::optional<ui::TextStyle> parseTextStyle(const Value& value, const ThemeColors* theme,
                                            std::optional<ui::TextStyle> defaultValue = std::nullopt);
std::optional<ui::TextStyle> getTextStyle(const Control& control, std::string_view name, const ThemeColors* theme,
                                          std::optional<ui::TextStyle> defaultValue = std::nullopt);

// A state map of style maps; a plain style map applies in every state.
std::optional<WidgetStateProperty<ui::TextStyle>> parseWidgetStateTextStyle(
    const Value& value, const ThemeColors* theme, std::optional<ui::TextStyle> defaultTextStyle = std::nullopt);
std::optional<WidgetStateProperty<ui::TextStyle>> getWidgetStateTextStyle(const Control& control,
                                                                          std::string_view name,
                                                                          const ThemeColors* theme);

// The fifteen roles of a text theme are the material type scale's styles.
using TextThemeRole = ui::material::TextThemeStyle;
// The role a name gives ("bodyLarge", any letter case); else nothing. The
// style itself is the theme's for that role.
std::optional<TextThemeRole> parseTextThemeRole(const Value& value);
// The style of `role` in `theme`'s text theme.
const ui::TextStyle& textThemeStyle(const ui::material::ThemeData& theme, TextThemeRole role);
// The style a role name gives in the theme in effect at `context`
// (subscribing to it); nothing for any other value.
std::optional<ui::TextStyle> parseTextThemeStyle(const Value& value, ui::BuildContext& context);

// "base_offset", "extent_offset" (clamped to 0..length), "affinity",
// "directional"; null or a non-map give nothing.
std::optional<ui::TextSelection> parseTextSelection(const Value& value, int length);
std::optional<ui::TextSelection> getTextSelection(const Control& control, int length,
                                                  std::string_view name = "selection");
// The same four keys.
ValueMap textSelectionToMap(const ui::TextSelection& selection);

}  // namespace tundel
