/*
 * Parses the date picker, time picker, search bar and search view sub-themes. Each passes the
 * theme's current sub-theme to overrideSubTheme with a lambda that copies each named key into one
 * field through a ThemeMapReader, so a key the map leaves out keeps the theme's value. Only text
 * capitalisation needs its own parser; elsewhere, keys differ from their fields mostly by suffix.
 */
#include "tundel/theme/picker_themes.h"

#include "tundel/theme/theme_map_reader.h"
#include "tundel/utils/text_enums.h"

namespace tundel {

using namespace ui::material;

std::optional<DatePickerThemeData> parseDatePickerTheme(const Value& value, const ThemeData& theme) {
  // Base is theme.datePickerTheme; for example, a map with just "elevation": 3 returns that theme
  // with only elevation replaced.
  return overrideSubTheme(value, theme, theme.datePickerTheme,
                          [](const ThemeMapReader& keys, DatePickerThemeData& t) {
                            // Throughout, "bgcolor" fills backgroundColor and a "_text_style" key
                            // fills the matching Style field; for example, "year_text_style" sets
                            // yearStyle.
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("elevation", t.elevation);
                            keys.read("divider_color", t.dividerColor);
                            keys.read("shadow_color", t.shadowColor);
                            keys.read("cancel_button_style", t.cancelButtonStyle);
                            keys.read("confirm_button_style", t.confirmButtonStyle);
                            keys.read("day_bgcolor", t.dayBackgroundColor);
                            keys.read("year_text_style", t.yearStyle);
                            keys.read("day_text_style", t.dayStyle);
                            keys.read("shape", t.shape);
                            keys.read("day_overlay_color", t.dayOverlayColor);
                            keys.read("header_bgcolor", t.headerBackgroundColor);
                            keys.read("day_foreground_color", t.dayForegroundColor);
                            // Range picker keys get their own colours, shape and styles, separate
                            // from the ordinary date picker's.
                            keys.read("range_picker_elevation", t.rangePickerElevation);
                            keys.read("today_bgcolor", t.todayBackgroundColor);
                            keys.read("header_foreground_color", t.headerForegroundColor);
                            // The header headline and help text keys fill headerHeadlineStyle and
                            // headerHelpStyle.
                            keys.read("header_headline_text_style", t.headerHeadlineStyle);
                            keys.read("header_help_text_style", t.headerHelpStyle);
                            keys.read("range_picker_bgcolor", t.rangePickerBackgroundColor);
                            keys.read("range_picker_header_bgcolor", t.rangePickerHeaderBackgroundColor);
                            keys.read("range_picker_header_foreground_color", t.rangePickerHeaderForegroundColor);
                            keys.read("range_picker_shadow_color", t.rangePickerShadowColor);
                            keys.read("today_foreground_color", t.todayForegroundColor);
                            keys.read("range_picker_shape", t.rangePickerShape);
                            keys.read("range_picker_header_help_text_style", t.rangePickerHeaderHelpStyle);
                            keys.read("range_picker_header_headline_text_style", t.rangePickerHeaderHeadlineStyle);
                            keys.read("range_selection_bgcolor", t.rangeSelectionBackgroundColor);
                            keys.read("range_selection_overlay_color", t.rangeSelectionOverlayColor);
                            // today_border_side fills todayBorder, the date picker's one border
                            // key.
                            keys.read("today_border_side", t.todayBorder);
                            keys.read("year_bgcolor", t.yearBackgroundColor);
                            keys.read("year_foreground_color", t.yearForegroundColor);
                            keys.read("year_overlay_color", t.yearOverlayColor);
                            keys.read("weekday_text_style", t.weekdayStyle);
                            // day_shape is read last; the order of reads does not matter, since
                            // each key sets a different field.
                            keys.read("day_shape", t.dayShape);
                          });
}

std::optional<TimePickerThemeData> parseTimePickerTheme(const Value& value, const ThemeData& theme) {
  // The time picker follows the same scheme, with theme.timePickerTheme as the base.
  return overrideSubTheme(value, theme, theme.timePickerTheme,
                          [](const ThemeMapReader& keys, TimePickerThemeData& t) {
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("elevation", t.elevation);
                            keys.read("padding", t.padding);
                            keys.read("shape", t.shape);
                            // day_period_border_side fills dayPeriodBorderSide; here the border
                            // key keeps the _side suffix in the field name.
                            keys.read("day_period_border_side", t.dayPeriodBorderSide);
                            keys.read("day_period_button_style", t.dayPeriodButtonStyle);
                            keys.read("day_period_color", t.dayPeriodColor);
                            keys.read("day_period_shape", t.dayPeriodShape);
                            keys.read("day_period_text_color", t.dayPeriodTextColor);
                            keys.read("day_period_text_style", t.dayPeriodTextStyle);
                            keys.read("dial_bgcolor", t.dialBackgroundColor);
                            keys.read("dial_hand_color", t.dialHandColor);
                            keys.read("dial_text_color", t.dialTextColor);
                            keys.read("dial_text_style", t.dialTextStyle);
                            keys.read("entry_mode_icon_color", t.entryModeIconColor);
                            keys.read("help_text_style", t.helpTextStyle);
                            keys.read("hour_minute_color", t.hourMinuteColor);
                            // The hour_minute keys come as colour, text colour, text style and
                            // shape, each in its own field.
                            keys.read("hour_minute_text_color", t.hourMinuteTextColor);
                            keys.read("hour_minute_text_style", t.hourMinuteTextStyle);
                            keys.read("hour_minute_shape", t.hourMinuteShape);
                            // These are the same cancel_button_style and confirm_button_style keys
                            // as the date picker's, read into the time picker's fields.
                            keys.read("cancel_button_style", t.cancelButtonStyle);
                            keys.read("confirm_button_style", t.confirmButtonStyle);
                            keys.read("time_selector_separator_color", t.timeSelectorSeparatorColor);
                            keys.read("time_selector_separator_text_style", t.timeSelectorSeparatorTextStyle);
                          });
}

std::optional<SearchBarThemeData> parseSearchBarTheme(const Value& value, const ThemeData& theme) {
  // The search bar reads into theme.searchBarTheme; "hint_style" keeps its name, unlike the
  // _text_style keys.
  return overrideSubTheme(value, theme, theme.searchBarTheme, [](const ThemeMapReader& keys, SearchBarThemeData& t) {
    keys.read("shadow_color", t.shadowColor);
    keys.read("elevation", t.elevation);
    keys.read("bgcolor", t.backgroundColor);
    keys.read("overlay_color", t.overlayColor);
    keys.read("text_style", t.textStyle);
    keys.read("hint_style", t.hintStyle);
    keys.read("shape", t.shape);
    // text_capitalization is the only key in this file with an explicit parser.
    keys.read("text_capitalization", t.textCapitalization, [](const Value& v) { return parseTextCapitalization(v); });
    keys.read("padding", t.padding);
    // size_constraints fills constraints and border_side fills side, as in the search view.
    keys.read("size_constraints", t.constraints);
    keys.read("border_side", t.side);
  });
}

std::optional<SearchViewThemeData> parseSearchViewTheme(const Value& value, const ThemeData& theme) {
  // The search view reuses the search bar's "border_side" and "size_constraints" keys and adds
  // header ones.
  return overrideSubTheme(value, theme, theme.searchViewTheme,
                          [](const ThemeMapReader& keys, SearchViewThemeData& t) {
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("divider_color", t.dividerColor);
                            keys.read("elevation", t.elevation);
                            // header_hint_text_style fills headerHintStyle, following the suffix
                            // rule.
                            keys.read("header_hint_text_style", t.headerHintStyle);
                            keys.read("header_text_style", t.headerTextStyle);
                            keys.read("shape", t.shape);
                            keys.read("border_side", t.side);
                            keys.read("size_constraints", t.constraints);
                            keys.read("header_height", t.headerHeight);
                            keys.read("padding", t.padding);
                            // bar_padding is separate from padding; each fills its own field.
                            keys.read("bar_padding", t.barPadding);
                            // shrink_wrap is the last key read; like the others, it changes only
                            // its own field.
                            keys.read("shrink_wrap", t.shrinkWrap);
                          });
}

}  // namespace tundel
