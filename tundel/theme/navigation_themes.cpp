/*
 * Parses the sub-themes of the app bar, tab bar, navigation bar, rail and drawer, popup menu and
 * dropdown menu. Each passes the theme's current sub-theme to overrideSubTheme with a lambda that
 * copies the map's keys into its fields through a ThemeMapReader. Enums get their own parse
 * functions, and the tab indicator and menu style are parsed with the reader's colours. The
 * drawer's icon theme is the one field built from a per-state map.
 */
#include "tundel/theme/navigation_themes.h"

#include "tundel/theme/icon_theme.h"
#include "tundel/theme/theme_map_reader.h"
#include "tundel/utils/menu_style.h"
#include "tundel/utils/state_property.h"
#include "tundel/utils/tab_indicator.h"
#include "tundel/utils/widget_enums.h"
#include "tundel/utils/widget_state.h"

namespace tundel {

using namespace ui::material;

// Base is theme.appBarTheme, so a map naming only "elevation" returns the app bar theme with just
// that changed.
std::optional<AppBarThemeData> parseAppBarTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.appBarTheme, [](const ThemeMapReader& keys, AppBarThemeData& t) {
    keys.read("bgcolor", t.backgroundColor);
    keys.read("shadow_color", t.shadowColor);
    // In the app bar, "color" is the foreground colour, and below, "elevation_on_scroll" fills
    // scrolledUnderElevation.
    keys.read("color", t.foregroundColor);
    keys.read("title_text_style", t.titleTextStyle);
    keys.read("toolbar_text_style", t.toolbarTextStyle);
    keys.read("shape", t.shape);
    keys.read("elevation", t.elevation);
    keys.read("center_title", t.centerTitle);
    keys.read("title_spacing", t.titleSpacing);
    keys.read("elevation_on_scroll", t.scrolledUnderElevation);
    keys.read("toolbar_height", t.toolbarHeight);
    keys.read("actions_padding", t.actionsPadding);
  });
}

std::optional<TabBarThemeData> parseTabBarTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.tabBarTheme, [](const ThemeMapReader& keys, TabBarThemeData& t) {
    keys.read("indicator_color", t.indicatorColor);
    keys.read("indicator_size", t.indicatorSize, [](const Value& v) { return parseTabBarIndicatorSize(v); });
    // Captures keys by reference to get its colours, so this parser must not outlive the call of
    // the enclosing lambda.
    keys.read("indicator", t.indicator,
              [&keys](const Value& v) { return parseUnderlineTabIndicator(v, keys.colors()); });
    keys.read("indicator_animation", t.indicatorAnimation,
              [](const Value& v) { return parseTabIndicatorAnimation(v); });
    keys.read("splash_border_radius", t.splashBorderRadius);
    // tab_alignment and indicator_animation use their own enum parsers, and label_text_style fills
    // labelStyle.
    keys.read("tab_alignment", t.tabAlignment, [](const Value& v) { return parseTabAlignment(v); });
    keys.read("overlay_color", t.overlayColor);
    keys.read("divider_color", t.dividerColor);
    keys.read("mouse_cursor", t.mouseCursor);
    keys.read("divider_height", t.dividerHeight);
    keys.read("label_color", t.labelColor);
    keys.read("unselected_label_color", t.unselectedLabelColor);
    keys.read("label_padding", t.labelPadding);
    keys.read("label_text_style", t.labelStyle);
    keys.read("unselected_label_text_style", t.unselectedLabelStyle);
  });
}

std::optional<NavigationBarThemeData> parseNavigationBarTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.navigationBarTheme,
                          [](const ThemeMapReader& keys, NavigationBarThemeData& t) {
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("shadow_color", t.shadowColor);
                            keys.read("indicator_color", t.indicatorColor);
                            keys.read("overlay_color", t.overlayColor);
                            keys.read("elevation", t.elevation);
                            keys.read("height", t.height);
                            keys.read("label_text_style", t.labelTextStyle);
                            keys.read("indicator_shape", t.indicatorShape);
                            // label_behavior is parsed as a navigation destination label
                            // behaviour.
                            keys.read("label_behavior", t.labelBehavior,
                                      [](const Value& v) { return parseNavigationDestinationLabelBehavior(v); });
                            keys.read("label_padding", t.labelPadding);
                          });
}

std::optional<NavigationRailThemeData> parseNavigationRailTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.navigationRailTheme,
                          [](const ThemeMapReader& keys, NavigationRailThemeData& t) {
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("elevation", t.elevation);
                            keys.read("indicator_color", t.indicatorColor);
                            keys.read("unselected_label_text_style", t.unselectedLabelTextStyle);
                            keys.read("selected_label_text_style", t.selectedLabelTextStyle);
                            keys.read("min_width", t.minWidth);
                            // label_type is the rail's only key with its own parser.
                            keys.read("label_type", t.labelType,
                                      [](const Value& v) { return parseNavigationRailLabelType(v); });
                            keys.read("group_alignment", t.groupAlignment);
                            keys.read("indicator_shape", t.indicatorShape);
                            keys.read("min_extended_width", t.minExtendedWidth);
                            keys.read("use_indicator", t.useIndicator);
                          });
}

// The drawer lambda mixes plain reads with a hand-built icon theme field.
std::optional<NavigationDrawerThemeData> parseNavigationDrawerTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(
      value, theme, theme.navigationDrawerTheme, [](const ThemeMapReader& keys, NavigationDrawerThemeData& t) {
        keys.read("bgcolor", t.backgroundColor);
        keys.read("shadow_color", t.shadowColor);
        keys.read("indicator_color", t.indicatorColor);
        keys.read("elevation", t.elevation);
        // The drawer's indicator_size has no parser of its own, unlike the tab bar's.
        keys.read("indicator_size", t.indicatorSize);
        keys.read("tile_height", t.tileHeight);
        keys.read("label_text_style", t.labelTextStyle);
        keys.read("indicator_shape", t.indicatorShape);
        // The colours pointer is copied out so that the state parser can capture it by value
        // rather than the reader itself.
        const ThemeColors* colors = keys.colors();
        // getWidgetStateProperty parses "icon_theme" as a state property, each value through
        // parseIconThemeData with its default empty base, so these icon themes do not start from
        // the theme's own icon theme.
        auto iconTheme = getWidgetStateProperty<IconThemeData>(keys["icon_theme"], [colors](const Value& v) {
          return parseIconThemeData(v, colors);
        });
        // Only a parsed property replaces the base; toStateProperty converts it to the form the
        // theme field holds.
        if (iconTheme) t.iconTheme = toStateProperty(*iconTheme);
      });
}

std::optional<PopupMenuThemeData> parsePopupMenuTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.popupMenuTheme, [](const ThemeMapReader& keys, PopupMenuThemeData& t) {
    keys.read("color", t.color);
    keys.read("shadow_color", t.shadowColor);
    keys.read("icon_color", t.iconColor);
    keys.read("label_text_style", t.labelTextStyle);
    keys.read("enable_feedback", t.enableFeedback);
    keys.read("elevation", t.elevation);
    keys.read("icon_size", t.iconSize);
    // menu_position fills position through the popup menu position parser.
    keys.read("menu_position", t.position, [](const Value& v) { return parsePopupMenuPosition(v); });
    keys.read("mouse_cursor", t.mouseCursor);
    keys.read("shape", t.shape);
    keys.read("menu_padding", t.menuPadding);
  });
}

std::optional<DropdownMenuThemeData> parseDropdownMenuTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.dropdownMenuTheme,
                          [](const ThemeMapReader& keys, DropdownMenuThemeData& t) {
                            // The menu style needs the reader's colours, so the parser captures
                            // keys by reference, like the tab indicator's.
                            keys.read("menu_style", t.menuStyle,
                                      [&keys](const Value& v) { return parseMenuStyle(v, keys.colors()); });
                            // text_style is the dropdown's only other key.
                            keys.read("text_style", t.textStyle);
                          });
}

}  // namespace tundel
