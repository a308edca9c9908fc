// Every sub-theme key lands on its own sub-theme, replaces only the fields
// its map names, and keeps the rest of the base's sub-theme.
#include "tundel/theme/theme_decoder.h"

#include "tests/tundel/models/model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::wire;
using ui::Brightness;
using ui::Color;
using ui::material::ThemeData;

// One row per sub-theme key; `same` compares only the ThemeData member chosen by subTheme's
// template argument, and `restore` copies that member across so the rest of ThemeData can be
// compared whole.
struct SubThemeCase {
  const char* key;
  const char* first;   // a map of one or two keys
  const char* second;  // a map of other keys
  const char* both;    // the two in one map; null: their texts joined
  // True when both themes hold equal values in this case's member, whatever else differs.
  bool (*same)(const ThemeData&, const ThemeData&);
  // Copies the case's member from the second theme into the first, leaving every other member as
  // it was.
  void (*restore)(ThemeData&, const ThemeData&);
};

// Field is a pointer to a ThemeData data member; both lambdas capture nothing, so they convert to
// the plain function pointers SubThemeCase stores, and one template serves every row of the table.
template <auto Field>
constexpr SubThemeCase subTheme(const char* key, const char* first, const char* second, const char* both = nullptr) {
  // The initializer order follows SubThemeCase: key, the three map texts, then the compare and
  // copy functions.
  return {key,
          first,
          second,
          both,
          [](const ThemeData& a, const ThemeData& b) { return a.*Field == b.*Field; },
          [](ThemeData& to, const ThemeData& from) { to.*Field = from.*Field; }};
}

// Plain values only: state maps compare by identity, constants by value.
const SubThemeCase kCases[] = {
    subTheme<&ThemeData::dividerTheme>("divider_theme", R"({"color": "red"})",
                                       R"({"thickness": 3, "leading_indent": 2})"),
    subTheme<&ThemeData::scrollbarTheme>("scrollbar_theme", R"({"thumb_color": "red", "radius": 4})",
                                         R"({"thickness": 6, "interactive": true})"),
    subTheme<&ThemeData::tabBarTheme>(
        "tab_bar_theme", R"({"indicator_color": "red", "indicator_size": "label"})",
        R"({"indicator": {"border_side": {"width": 4}}, "label_text_style": {"size": 9}})"),
    subTheme<&ThemeData::dialogTheme>("dialog_theme", R"({"bgcolor": "red", "alignment": {"x": 0, "y": 1}})",
                                      R"({"elevation": 3, "inset_padding": 5})"),
    subTheme<&ThemeData::bottomSheetTheme>("bottom_sheet_theme", R"({"bgcolor": "red"})",
                                           R"({"show_drag_handle": true, "barrier_color": "blue"})"),
    subTheme<&ThemeData::cardTheme>("card_theme", R"({"color": "red", "margin": 4})",
                                    R"({"elevation": 5, "clip_behavior": "antiAlias"})"),
    subTheme<&ThemeData::chipTheme>("chip_theme", R"({"bgcolor": "red", "brightness": "dark"})",
                                    R"({"elevation_on_click": 5, "check_color": "blue"})"),
    subTheme<&ThemeData::floatingActionButtonTheme>("floating_action_button_theme", R"({"bgcolor": "red"})",
                                                    R"({"hover_elevation": 9, "text_style": {"size": 20}})"),
    subTheme<&ThemeData::bottomAppBarTheme>("bottom_app_bar_theme", R"({"color": "red"})",
                                            R"({"height": 70, "shape": {"_type": "circular"}})"),
    subTheme<&ThemeData::checkboxTheme>("checkbox_theme", R"({"fill_color": "red"})",
                                        R"({"splash_radius": 3, "visual_density": "compact"})"),
    subTheme<&ThemeData::radioTheme>("radio_theme", R"({"fill_color": "red"})", R"({"splash_radius": 3})"),
    subTheme<&ThemeData::badgeTheme>("badge_theme", R"({"bgcolor": "red", "offset": [1, 2]})",
                                     R"({"small_size": 4, "text_color": "blue"})"),
    subTheme<&ThemeData::switchTheme>("switch_theme", R"({"thumb_color": "red"})",
                                      R"({"track_outline_width": 2, "padding": 3})"),
    subTheme<&ThemeData::snackBarTheme>("snackbar_theme", R"({"bgcolor": "red", "behavior": "floating"})",
                                        R"({"dismiss_direction": "up", "show_close_icon": true})"),
    subTheme<&ThemeData::bannerTheme>("banner_theme", R"({"bgcolor": "red"})", R"({"leading_padding": 8})"),
    subTheme<&ThemeData::datePickerTheme>(
        "date_picker_theme", R"({"bgcolor": "red", "day_bgcolor": "blue"})",
        R"({"today_border_side": {"width": 2}, "weekday_text_style": {"size": 9}})"),
    subTheme<&ThemeData::navigationRailTheme>("navigation_rail_theme", R"({"bgcolor": "red", "label_type": "all"})",
                                              R"({"min_width": 60, "use_indicator": false})"),
    subTheme<&ThemeData::appBarTheme>("appbar_theme", R"({"bgcolor": "red", "color": "blue"})",
                                      R"({"elevation_on_scroll": 4, "center_title": true})"),
    subTheme<&ThemeData::dropdownMenuTheme>("dropdown_theme", R"({"text_style": {"size": 12}})",
                                            R"({"menu_style": {"bgcolor": "red", "elevation": 2}})"),
    subTheme<&ThemeData::listTileTheme>("list_tile_theme", R"({"dense": true, "affinity": "trailing"})",
                                        R"({"min_vertical_padding": 6, "horizontal_spacing": 4})"),
    subTheme<&ThemeData::tooltipTheme>("tooltip_theme", R"({"wait_duration": 500, "text_align": "center"})",
                                       R"({"prefer_below": false, "trigger_mode": "tap"})"),
    subTheme<&ThemeData::expansionTileTheme>("expansion_tile_theme", R"({"bgcolor": "red"})",
                                             R"({"controls_padding": 4, "expanded_alignment": {"x": 1, "y": 0}})"),
    subTheme<&ThemeData::sliderTheme>("slider_theme", R"({"thumb_color": "red", "interaction": "tapOnly"})",
                                      R"({"track_height": 6, "year_2023": true})"),
    subTheme<&ThemeData::progressIndicatorTheme>("progress_indicator_theme", R"({"color": "red"})",
                                                 R"({"stroke_cap": "round", "stroke_width": 3})"),
    subTheme<&ThemeData::popupMenuTheme>("popup_menu_theme", R"({"color": "red", "menu_position": "under"})",
                                         R"({"icon_size": 20, "label_text_style": {"size": 11}})"),
    subTheme<&ThemeData::searchBarTheme>("search_bar_theme", R"({"bgcolor": "red"})",
                                         R"({"elevation": 2, "text_capitalization": "words"})"),
    subTheme<&ThemeData::searchViewTheme>("search_view_theme", R"({"bgcolor": "red"})",
                                          R"({"header_height": 50, "shrink_wrap": true})"),
    subTheme<&ThemeData::navigationDrawerTheme>(
        "navigation_drawer_theme", R"({"bgcolor": "red"})",
        R"({"indicator_size": {"width": 4, "height": 5}, "tile_height": 40})"),
    subTheme<&ThemeData::navigationBarTheme>("navigation_bar_theme", R"({"bgcolor": "red"})",
                                             R"({"label_behavior": "alwaysHide", "height": 60})"),
    subTheme<&ThemeData::dataTableTheme>("data_table_theme", R"({"column_spacing": 4})",
                                         R"({"heading_row_alignment": "center", "data_text_style": {"size": 9}})"),
    subTheme<&ThemeData::elevatedButtonTheme>("button_theme", R"({"style": {"bgcolor": "red"}})",
                                              R"({"style": {"elevation": 4}})",
                                              R"({"style": {"bgcolor": "red", "elevation": 4}})"),
    subTheme<&ThemeData::outlinedButtonTheme>("outlined_button_theme", R"({"style": {"bgcolor": "red"}})",
                                              R"({"style": {"padding": 4}})",
                                              R"({"style": {"bgcolor": "red", "padding": 4}})"),
    subTheme<&ThemeData::textButtonTheme>("text_button_theme", R"({"style": {"color": "red"}})",
                                          R"({"style": {"enable_feedback": true}})",
                                          R"({"style": {"color": "red", "enable_feedback": true}})"),
    subTheme<&ThemeData::filledButtonTheme>("filled_button_theme", R"({"style": {"color": "red"}})",
                                            R"({"style": {"visual_density": "compact"}})",
                                            R"({"style": {"color": "red", "visual_density": "compact"}})"),
    subTheme<&ThemeData::iconButtonTheme>("icon_button_theme", R"({"style": {"icon_size": 30}})",
                                          R"({"style": {"alignment": {"x": 0, "y": 0}}})",
                                          R"({"style": {"icon_size": 30, "alignment": {"x": 0, "y": 0}}})"),
    subTheme<&ThemeData::segmentedButtonTheme>("segmented_button_theme", R"({"selected_icon": 65541})",
                                               R"({"style": {"color": "red"}})"),
    subTheme<&ThemeData::iconTheme>("icon_theme", R"({"color": "red", "size": 30})", R"({"fill": 1, "weight": 700})"),
    subTheme<&ThemeData::timePickerTheme>("time_picker_theme", R"({"bgcolor": "red"})",
                                          R"({"hour_minute_text_style": {"size": 40}, "dial_hand_color": "blue"})"),
};

// Wraps a sub-map text under its key as a one-key theme map, so key "radio_theme" with
// {"splash_radius": 3} gives {"radio_theme": {"splash_radius": 3}}; the value goes in as raw text,
// which also lets it be null, a number, a string or an array.
std::string themeMap(const char* key, std::string_view subMap) {
  return std::string(R"({")") + key + R"(": )" + std::string(subMap) + "}";
}

// Builds the merged map of both texts when the case gives none.
std::string joined(const SubThemeCase& c) {
  // Cases whose maps share a nested "style" key give `both`, since joining their texts would
  // repeat "style" instead of merging inside it.
  if (c.both) return c.both;
  std::string first = c.first, second = c.second;
  // Drops the closing brace of first and the opening brace of second and joins with ", ", so
  // {"color": "red"} and {"thickness": 3, "leading_indent": 2} become {"color": "red",
  // "thickness": 3, "leading_indent": 2}; this needs each text to start and end exactly with its
  // braces.
  return first.substr(0, first.size() - 1) + ", " + second.substr(1);
}

// Decodes JSON text as a light theme; with a parent, the decoded keys are laid over that theme
// instead of over a fresh one.
ThemeData decode(const std::string& json, const ThemeData* parent) {
  return parseTheme(wire(json), nullptr, Brightness::light, parent);
}

TEST(SubThemes, EachKeyReplacesItsOwnSubThemeAndNothingElse) {
  // "null" carries no keys, so this is the plain default theme each case must differ from in
  // exactly one member.
  const ThemeData parent = decode("null", nullptr);
  for (const SubThemeCase& c : kCases) {
    // Only the first map is decoded, layered on the default theme.
    ThemeData theme = decode(themeMap(c.key, c.first), &parent);
    EXPECT_FALSE(c.same(theme, parent)) << c.key << " changed nothing";
    // After copying the parent's sub-theme back, any remaining difference could only come from
    // another member the key touched.
    c.restore(theme, parent);
    EXPECT_EQ(theme, parent) << c.key << " changed more than its sub-theme";
  }
}

// Decoding the second map over a theme built from the first must equal decoding both maps at once,
// for every key.
TEST(SubThemes, AMapKeepsTheFieldsItDoesNotName) {
  for (const SubThemeCase& c : kCases) {
    const ThemeData first = decode(themeMap(c.key, c.first), nullptr);
    const ThemeData layered = decode(themeMap(c.key, c.second), &first);
    // The merged text, decoded with no parent, is the expected result of the layering.
    const ThemeData together = decode(themeMap(c.key, joined(c)), nullptr);
    EXPECT_TRUE(c.same(layered, together)) << c.key;
    // The second map alone differs from the layered result, which shows the layered theme still
    // holds the first map's fields.
    EXPECT_FALSE(c.same(layered, decode(themeMap(c.key, c.second), nullptr))) << c.key << " lost the first map";
  }
}

TEST(SubThemes, NullOrAnythingButAMapKeepsTheSubTheme) {
  // The parent sets card and icon themes, so those two cases compare against non-default values
  // and the rest against defaults.
  const ThemeData parent = decode(R"({"card_theme": {"color": "red"}, "icon_theme": {"size": 30}})", nullptr);
  // Null, a number, a string and an empty array: none of them may alter any sub-theme.
  for (const char* value : {"null", "3", R"("card")", "[]"})
    for (const SubThemeCase& c : kCases)
      EXPECT_TRUE(c.same(decode(themeMap(c.key, value), &parent), parent)) << c.key << " " << value;
}

TEST(SubThemes, FieldsTakeTheirDecodedValues) {
  // "app_bar_theme" sits beside "appbar_theme" so the later checks can show only the second
  // spelling is read.
  const ThemeData theme = decode(R"({"color_scheme": {"tertiary": "#0000ff"},
      "divider_theme": {"color": "tertiary", "leading_indent": 2, "trailing_indent": 3},
      "progress_indicator_theme": {"color": "red"},
      "app_bar_theme": {"bgcolor": "red"},
      "appbar_theme": {"color": "#00ff00", "elevation_on_scroll": 4},
      "tooltip_theme": {"wait_duration": 250, "decoration": {"bgcolor": "red"}},
      "bottom_app_bar_theme": {"shape": {"_type": "auto", "guest": {"_type": "stadium"}}},
      "switch_theme": {"thumb_color": {"selected": "red", "default": "blue"}}})",
                                 nullptr);
  // "tertiary" is resolved in the scheme decoded from the same map, so #0000ff comes back with
  // full alpha as 0xFF0000FF.
  EXPECT_EQ(theme.dividerTheme.color, Color(0xFF0000FF)) << "role names mean this theme's scheme";
  EXPECT_EQ(theme.dividerTheme.indent, 2);
  // leading_indent and trailing_indent land on indent and endIndent.
  EXPECT_EQ(theme.dividerTheme.endIndent, 3);
  // The progress indicator map names only a color, so year2023 keeps false.
  EXPECT_EQ(theme.progressIndicatorTheme.year2023, false) << "the newer look unless asked";
  // In appbar_theme "color" sets the foreground color, and #00ff00 becomes 0xFF00FF00.
  EXPECT_EQ(theme.appBarTheme.foregroundColor, Color(0xFF00FF00));
  EXPECT_EQ(theme.appBarTheme.backgroundColor, std::nullopt) << "app_bar_theme is no key";
  // elevation_on_scroll is read as the scrolled-under elevation.
  EXPECT_EQ(theme.appBarTheme.scrolledUnderElevation, 4);
  // A bare number for wait_duration is read as milliseconds.
  EXPECT_EQ(theme.tooltipTheme.waitDuration, std::chrono::milliseconds(250));
  ASSERT_TRUE(theme.tooltipTheme.decoration);
  EXPECT_EQ(theme.tooltipTheme.decoration->color, Color(0xFFF44336));
  ASSERT_TRUE(theme.bottomAppBarTheme.shape);
  // "_type": "auto" selects the automatic notched-shape kind.
  EXPECT_EQ(theme.bottomAppBarTheme.shape->kind, ui::material::NotchedShape::Kind::automatic);
  EXPECT_EQ(theme.bottomAppBarTheme.shape->host, ui::ShapeBorder::continuous());
  // A state map: the selected state gets red and the empty state set falls back to the "default"
  // entry, blue.
  EXPECT_EQ(theme.switchTheme.thumbColor.resolve({ui::WidgetState::selected}), Color(0xFFF44336));
  EXPECT_EQ(theme.switchTheme.thumbColor.resolve({}), Color(0xFF2196F3));
}

}  // namespace
}  // namespace tundel
