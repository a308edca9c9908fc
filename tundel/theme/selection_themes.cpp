/*
 * Decodes the sub-themes for checkboxes, radios, switches, sliders, progress indicators, scroll
 * bars and chips from a property map. Every function hands overrideSubTheme the value, the whole
 * theme, the matching sub-theme of that theme as the base, and a lambda that copies keys from a
 * ThemeMapReader onto the copy being built. The protocol keys are in snake case and several differ
 * from the field they fill, so senders rely on the string literals, not the field names.
 * Enum-valued fields pass an explicit parser lambda to read, while the other reads take no parser.
 */
#include "tundel/theme/selection_themes.h"

#include "tundel/theme/theme_map_reader.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/utils/widget_enums.h"

namespace tundel {

using namespace ui::material;

std::optional<CheckboxThemeData> parseCheckboxTheme(const Value& value, const ThemeData& theme) {
  // The base is theme.checkboxTheme, so a key the map leaves out keeps the value the enclosing
  // theme already had rather than a blank default.
  return overrideSubTheme(value, theme, theme.checkboxTheme, [](const ThemeMapReader& keys, CheckboxThemeData& t) {
    keys.read("fill_color", t.fillColor);
    keys.read("splash_radius", t.splashRadius);
    keys.read("overlay_color", t.overlayColor);
    keys.read("visual_density", t.visualDensity);
    keys.read("check_color", t.checkColor);
    // "border_side" fills the field named side, and chips below map the same key to their side
    // field.
    keys.read("border_side", t.side);
    keys.read("shape", t.shape);
    keys.read("mouse_cursor", t.mouseCursor);
  });
}

std::optional<RadioThemeData> parseRadioTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.radioTheme, [](const ThemeMapReader& keys, RadioThemeData& t) {
    keys.read("fill_color", t.fillColor);
    keys.read("splash_radius", t.splashRadius);
    keys.read("overlay_color", t.overlayColor);
    keys.read("visual_density", t.visualDensity);
    keys.read("mouse_cursor", t.mouseCursor);
  });
}

std::optional<SwitchThemeData> parseSwitchTheme(const Value& value, const ThemeData& theme,
                                                const IconResolver& icons) {
  // The trailing icons argument reaches overrideSubTheme after the lambda; it resolves the icon
  // codes under "thumb_icon", and callers that pass nothing get iconDataForCode.
  return overrideSubTheme(
      value, theme, theme.switchTheme,
      [](const ThemeMapReader& keys, SwitchThemeData& t) {
        keys.read("thumb_color", t.thumbColor);
        keys.read("track_color", t.trackColor);
        keys.read("overlay_color", t.overlayColor);
        keys.read("splash_radius", t.splashRadius);
        keys.read("thumb_icon", t.thumbIcon);
        keys.read("track_outline_color", t.trackOutlineColor);
        keys.read("track_outline_width", t.trackOutlineWidth);
        keys.read("mouse_cursor", t.mouseCursor);
        keys.read("padding", t.padding);
      },
      icons);
}

std::optional<SliderThemeData> parseSliderTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.sliderTheme, [](const ThemeMapReader& keys, SliderThemeData& t) {
    keys.read("active_track_color", t.activeTrackColor);
    keys.read("inactive_track_color", t.inactiveTrackColor);
    keys.read("thumb_color", t.thumbColor);
    keys.read("overlay_color", t.overlayColor);
    keys.read("value_indicator_color", t.valueIndicatorColor);
    keys.read("disabled_thumb_color", t.disabledThumbColor);
    keys.read("value_indicator_text_style", t.valueIndicatorTextStyle);
    keys.read("mouse_cursor", t.mouseCursor);
    keys.read("active_tick_mark_color", t.activeTickMarkColor);
    keys.read("disabled_active_tick_mark_color", t.disabledActiveTickMarkColor);
    keys.read("disabled_active_track_color", t.disabledActiveTrackColor);
    keys.read("disabled_inactive_tick_mark_color", t.disabledInactiveTickMarkColor);
    keys.read("disabled_inactive_track_color", t.disabledInactiveTrackColor);
    keys.read("disabled_secondary_active_track_color", t.disabledSecondaryActiveTrackColor);
    keys.read("inactive_tick_mark_color", t.inactiveTickMarkColor);
    keys.read("overlapping_shape_stroke_color", t.overlappingShapeStrokeColor);
    keys.read("min_thumb_separation", t.minThumbSeparation);
    keys.read("secondary_active_track_color", t.secondaryActiveTrackColor);
    keys.read("track_height", t.trackHeight);
    keys.read("value_indicator_stroke_color", t.valueIndicatorStrokeColor);
    // The map key is "interaction" while the field is allowedInteraction, and the value goes
    // through parseSliderInteraction rather than the reader's default decoding.
    keys.read("interaction", t.allowedInteraction, [](const Value& v) { return parseSliderInteraction(v); });
    keys.read("padding", t.padding);
    keys.read("track_gap", t.trackGap);
    keys.read("thumb_size", t.thumbSize);
    // The slider reads year_2023 as given and, unlike the progress indicator below, leaves it
    // untouched when neither the map nor the base sets it.
    keys.read("year_2023", t.year2023);
  });
}

std::optional<ProgressIndicatorThemeData> parseProgressIndicatorTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.progressIndicatorTheme,
                          [](const ThemeMapReader& keys, ProgressIndicatorThemeData& t) {
                            keys.read("color", t.color);
                            keys.read("circular_track_color", t.circularTrackColor);
                            keys.read("linear_track_color", t.linearTrackColor);
                            // "refresh_bgcolor" fills refreshBackgroundColor; the other sub-themes
                            // spell a background colour as plain "bgcolor".
                            keys.read("refresh_bgcolor", t.refreshBackgroundColor);
                            keys.read("linear_min_height", t.linearMinHeight);
                            keys.read("border_radius", t.borderRadius);
                            keys.read("track_gap", t.trackGap);
                            keys.read("circular_track_padding", t.circularTrackPadding);
                            keys.read("size_constraints", t.constraints);
                            keys.read("stop_indicator_color", t.stopIndicatorColor);
                            keys.read("stop_indicator_radius", t.stopIndicatorRadius);
                            keys.read("stroke_align", t.strokeAlign);
                            keys.read("stroke_cap", t.strokeCap, [](const Value& v) { return parseStrokeCap(v); });
                            keys.read("stroke_width", t.strokeWidth);
                            keys.read("year_2023", t.year2023);
                            // Runs after every read, so it acts only when neither the map's
                            // "year_2023" nor the base theme gave a value; the result then carries
                            // an explicit false instead of an empty field. For example, a map
                            // holding only "color" over a base with no year2023 yields year2023 ==
                            // false.
                            if (!t.year2023) t.year2023 = false;
                          });
}

std::optional<ScrollbarThemeData> parseScrollBarTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.scrollbarTheme, [](const ThemeMapReader& keys, ScrollbarThemeData& t) {
    keys.read("track_visibility", t.trackVisibility);
    keys.read("thumb_visibility", t.thumbVisibility);
    keys.read("track_color", t.trackColor);
    keys.read("track_border_color", t.trackBorderColor);
    keys.read("thumb_color", t.thumbColor);
    keys.read("thickness", t.thickness);
    keys.read("radius", t.radius);
    keys.read("cross_axis_margin", t.crossAxisMargin);
    keys.read("main_axis_margin", t.mainAxisMargin);
    keys.read("min_thumb_length", t.minThumbLength);
    keys.read("interactive", t.interactive);
  });
}

std::optional<ChipThemeData> parseChipTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.chipTheme, [](const ThemeMapReader& keys, ChipThemeData& t) {
    keys.read("color", t.color);
    keys.read("bgcolor", t.backgroundColor);
    keys.read("shadow_color", t.shadowColor);
    keys.read("elevation", t.elevation);
    keys.read("shape", t.shape);
    keys.read("padding", t.padding);
    keys.read("label_padding", t.labelPadding);
    keys.read("label_text_style", t.labelStyle);
    keys.read("disabled_color", t.disabledColor);
    keys.read("selected_color", t.selectedColor);
    // "check_color" fills checkmarkColor here but checkColor on the checkbox, so the same key
    // lands on differently named fields.
    keys.read("check_color", t.checkmarkColor);
    keys.read("delete_icon_color", t.deleteIconColor);
    keys.read("border_side", t.side);
    // Brightness is an enum and is decoded through parseBrightness.
    keys.read("brightness", t.brightness, [](const Value& v) { return parseBrightness(v); });
    keys.read("selected_shadow_color", t.selectedShadowColor);
    keys.read("show_checkmark", t.showCheckmark);
    // "elevation_on_click" fills pressElevation, and "leading_size_constraints" below fills
    // avatarBoxConstraints; renaming either key breaks maps that use the old one.
    keys.read("elevation_on_click", t.pressElevation);
    keys.read("leading_size_constraints", t.avatarBoxConstraints);
    keys.read("delete_icon_size_constraints", t.deleteIconBoxConstraints);
  });
}

}  // namespace tundel
