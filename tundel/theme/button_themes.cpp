/*
 * Parses the button sub-themes from theme maps. Five of them share one template that touches only
 * the style field, which readStyle merges with the base's style; the segmented button adds a
 * selected icon, and the floating action button reads its fields one by one. Each hands the
 * theme's current sub-theme to overrideSubTheme as the base and fills it through a ThemeMapReader.
 */
#include "tundel/theme/button_themes.h"

#include "tundel/theme/theme_map_reader.h"

namespace tundel {

using namespace ui::material;

namespace {

// The style's keys over the base's style, so that a theme naming one key
// keeps the rest.
void readStyle(const ThemeMapReader& keys, std::optional<ButtonStyle>& style) {
  // Reads into a fresh optional so that a missing or undecodable "style" leaves the base's style
  // exactly as it was.
  std::optional<ButtonStyle> decoded;
  keys.read("style", decoded);
  // When the base has no style, merge has nothing to draw on, so the decoded style is taken as is.
  if (decoded) style = style ? decoded->merge(*style) : *decoded;
}

// Serves every button theme type whose only themed member is an optional ButtonStyle named style;
// base is the matching sub-theme of the same ThemeData.
template <class T>
std::optional<T> parseStyleTheme(const Value& value, const ThemeData& theme, const T& base) {
  return overrideSubTheme(value, theme, base, [](const ThemeMapReader& keys, T& t) { readStyle(keys, t.style); });
}

}  // namespace

std::optional<ElevatedButtonThemeData> parseButtonTheme(const Value& value, const ThemeData& theme) {
  // The elevated button theme is the base, so a map without "style" returns it unchanged.
  return parseStyleTheme(value, theme, theme.elevatedButtonTheme);
}
std::optional<OutlinedButtonThemeData> parseOutlinedButtonTheme(const Value& value, const ThemeData& theme) {
  return parseStyleTheme(value, theme, theme.outlinedButtonTheme);
}
std::optional<TextButtonThemeData> parseTextButtonTheme(const Value& value, const ThemeData& theme) {
  return parseStyleTheme(value, theme, theme.textButtonTheme);
}
std::optional<FilledButtonThemeData> parseFilledButtonTheme(const Value& value, const ThemeData& theme) {
  return parseStyleTheme(value, theme, theme.filledButtonTheme);
}
std::optional<IconButtonThemeData> parseIconButtonTheme(const Value& value, const ThemeData& theme) {
  return parseStyleTheme(value, theme, theme.iconButtonTheme);
}

std::optional<SegmentedButtonThemeData> parseSegmentedButtonTheme(const Value& value, const ThemeData& theme,
                                                                  const IconResolver& icons) {
  // Unlike the other button themes, this one passes icons on to overrideSubTheme, which is how the
  // "selected_icon" code gets resolved.
  return overrideSubTheme(
      value, theme, theme.segmentedButtonTheme,
      [](const ThemeMapReader& keys, SegmentedButtonThemeData& t) {
        keys.read("selected_icon", t.selectedIcon);
        // The style goes through the same merge as the plain button themes.
        readStyle(keys, t.style);
      },
      icons);
}

std::optional<FloatingActionButtonThemeData> parseFloatingActionButtonTheme(const Value& value,
                                                                            const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.floatingActionButtonTheme,
                          [](const ThemeMapReader& keys, FloatingActionButtonThemeData& t) {
                            // Several keys differ from the fields they fill: "bgcolor" sets
                            // backgroundColor, "text_style" sets extendedTextStyle and
                            // "icon_label_spacing" sets extendedIconLabelSpacing.
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("hover_color", t.hoverColor);
                            keys.read("focus_color", t.focusColor);
                            keys.read("foreground_color", t.foregroundColor);
                            keys.read("splash_color", t.splashColor);
                            keys.read("elevation", t.elevation);
                            keys.read("focus_elevation", t.focusElevation);
                            keys.read("hover_elevation", t.hoverElevation);
                            keys.read("highlight_elevation", t.highlightElevation);
                            keys.read("disabled_elevation", t.disabledElevation);
                            keys.read("shape", t.shape);
                            keys.read("enable_feedback", t.enableFeedback);
                            keys.read("extended_padding", t.extendedPadding);
                            keys.read("text_style", t.extendedTextStyle);
                            keys.read("icon_label_spacing", t.extendedIconLabelSpacing);
                            keys.read("mouse_cursor", t.mouseCursor);
                            keys.read("icon_size", t.iconSize);
                            keys.read("extended_size_constraints", t.extendedSizeConstraints);
                            keys.read("size_constraints", t.sizeConstraints);
                          });
}

}  // namespace tundel
