#include "tundel/theme/theme_decoder.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/models/control.h"
#include "tundel/theme/button_themes.h"
#include "tundel/theme/icon_theme.h"
#include "tundel/theme/list_themes.h"
#include "tundel/theme/navigation_themes.h"
#include "tundel/theme/picker_themes.h"
#include "tundel/theme/selection_themes.h"
#include "tundel/theme/surface_themes.h"
#include "tundel/theme/theme_map_reader.h"
#include "tundel/theme/theme_values.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"

#include <memory>

namespace tundel {

namespace {

using ui::material::ThemeData;

constexpr ui::Color kDefaultSeed = ui::Color(0xFF2196F3);  // material blue

ui::TargetPlatform pagePlatform(const TundelBackend* backend) {
  return backend ? parseTargetPlatform(Value(backend->platform())) : ui::TargetPlatform::windows;
}

ThemeData generatedTheme(const ValueMap& keys, ui::Brightness brightness, ui::TargetPlatform platform) {
  const ui::material::ThemeOptions defaults;
  // No theme yet that role names could mean.
  const std::optional<ui::Color> seed = parseColor(keys["color_scheme_seed"]);
  const std::string* fontFamily = keys["font_family"].asString();
  const bool* useMaterial3 = keys["use_material3"].asBool();
  return ThemeData::create({
      .brightness = brightness,
      .colorSchemeSeed = seed.value_or(kDefaultSeed),
      .useMaterial3 = useMaterial3 ? *useMaterial3 : defaults.useMaterial3,
      .fontFamily = fontFamily && !fontFamily->empty() ? *fontFamily : defaults.fontFamily,
      .platform = platform,
  });
}

// The theme-wide colours of the roles the table names.
void readColors(const ThemeMapReader& keys, ThemeData& theme) {
  const struct {
    std::string_view key;
    ui::Color ThemeData::*field;
  } kColors[] = {
      {"splash_color", &ThemeData::splashColor},
      {"highlight_color", &ThemeData::highlightColor},
      {"hover_color", &ThemeData::hoverColor},
      {"focus_color", &ThemeData::focusColor},
      {"unselected_control_color", &ThemeData::unselectedWidgetColor},
      {"disabled_color", &ThemeData::disabledColor},
      {"canvas_color", &ThemeData::canvasColor},
      {"scaffold_bgcolor", &ThemeData::scaffoldBackgroundColor},
      {"card_bgcolor", &ThemeData::cardColor},
      {"divider_color", &ThemeData::dividerColor},
      {"hint_color", &ThemeData::hintColor},
      {"secondary_header_color", &ThemeData::secondaryHeaderColor},
  };
  for (const auto& [key, field] : kColors) {
    std::optional<ui::Color> color;
    keys.read(key, color);
    if (color) theme.*field = *color;
  }
}

// One sub-theme: the parsed one replaces the theme's when the key decodes.
template <class T, class Parse>
void readSubTheme(const ValueMap& keys, std::string_view key, ThemeData& theme, T ThemeData::*field, Parse parse) {
  if (auto subTheme = parse(keys[key], theme)) theme.*field = std::move(*subTheme);
}

void readSubThemes(const ValueMap& keys, ThemeData& theme, const IconResolver& icons) {
  readSubTheme(keys, "divider_theme", theme, &ThemeData::dividerTheme, parseDividerTheme);
  readSubTheme(keys, "scrollbar_theme", theme, &ThemeData::scrollbarTheme, parseScrollBarTheme);
  readSubTheme(keys, "tab_bar_theme", theme, &ThemeData::tabBarTheme, parseTabBarTheme);
  readSubTheme(keys, "dialog_theme", theme, &ThemeData::dialogTheme, parseDialogTheme);
  readSubTheme(keys, "bottom_sheet_theme", theme, &ThemeData::bottomSheetTheme, parseBottomSheetTheme);
  readSubTheme(keys, "card_theme", theme, &ThemeData::cardTheme, parseCardTheme);
  readSubTheme(keys, "chip_theme", theme, &ThemeData::chipTheme, parseChipTheme);
  readSubTheme(keys, "floating_action_button_theme", theme, &ThemeData::floatingActionButtonTheme,
               parseFloatingActionButtonTheme);
  readSubTheme(keys, "bottom_app_bar_theme", theme, &ThemeData::bottomAppBarTheme, parseBottomAppBarTheme);
  readSubTheme(keys, "checkbox_theme", theme, &ThemeData::checkboxTheme, parseCheckboxTheme);
  readSubTheme(keys, "radio_theme", theme, &ThemeData::radioTheme, parseRadioTheme);
  readSubTheme(keys, "badge_theme", theme, &ThemeData::badgeTheme, parseBadgeTheme);
  readSubTheme(keys, "switch_theme", theme, &ThemeData::switchTheme,
               [&icons](const Value& v, const ThemeData& t) { return parseSwitchTheme(v, t, icons); });
  readSubTheme(keys, "snackbar_theme", theme, &ThemeData::snackBarTheme, parseSnackBarTheme);
  readSubTheme(keys, "banner_theme", theme, &ThemeData::bannerTheme, parseBannerTheme);
  readSubTheme(keys, "date_picker_theme", theme, &ThemeData::datePickerTheme, parseDatePickerTheme);
  readSubTheme(keys, "navigation_rail_theme", theme, &ThemeData::navigationRailTheme, parseNavigationRailTheme);
  readSubTheme(keys, "appbar_theme", theme, &ThemeData::appBarTheme, parseAppBarTheme);
  readSubTheme(keys, "dropdown_theme", theme, &ThemeData::dropdownMenuTheme, parseDropdownMenuTheme);
  readSubTheme(keys, "list_tile_theme", theme, &ThemeData::listTileTheme, parseListTileTheme);
  readSubTheme(keys, "tooltip_theme", theme, &ThemeData::tooltipTheme, parseTooltipTheme);
  readSubTheme(keys, "expansion_tile_theme", theme, &ThemeData::expansionTileTheme, parseExpansionTileTheme);
  readSubTheme(keys, "slider_theme", theme, &ThemeData::sliderTheme, parseSliderTheme);
  readSubTheme(keys, "progress_indicator_theme", theme, &ThemeData::progressIndicatorTheme,
               parseProgressIndicatorTheme);
  readSubTheme(keys, "popup_menu_theme", theme, &ThemeData::popupMenuTheme, parsePopupMenuTheme);
  readSubTheme(keys, "search_bar_theme", theme, &ThemeData::searchBarTheme, parseSearchBarTheme);
  readSubTheme(keys, "search_view_theme", theme, &ThemeData::searchViewTheme, parseSearchViewTheme);
  readSubTheme(keys, "navigation_drawer_theme", theme, &ThemeData::navigationDrawerTheme, parseNavigationDrawerTheme);
  readSubTheme(keys, "navigation_bar_theme", theme, &ThemeData::navigationBarTheme, parseNavigationBarTheme);
  readSubTheme(keys, "data_table_theme", theme, &ThemeData::dataTableTheme, parseDataTableTheme);
  readSubTheme(keys, "button_theme", theme, &ThemeData::elevatedButtonTheme, parseButtonTheme);
  readSubTheme(keys, "outlined_button_theme", theme, &ThemeData::outlinedButtonTheme, parseOutlinedButtonTheme);
  readSubTheme(keys, "text_button_theme", theme, &ThemeData::textButtonTheme, parseTextButtonTheme);
  readSubTheme(keys, "filled_button_theme", theme, &ThemeData::filledButtonTheme, parseFilledButtonTheme);
  readSubTheme(keys, "icon_button_theme", theme, &ThemeData::iconButtonTheme, parseIconButtonTheme);
  readSubTheme(keys, "segmented_button_theme", theme, &ThemeData::segmentedButtonTheme,
               [&icons](const Value& v, const ThemeData& t) { return parseSegmentedButtonTheme(v, t, icons); });
  readSubTheme(keys, "icon_theme", theme, &ThemeData::iconTheme, parseIconTheme);
  readSubTheme(keys, "time_picker_theme", theme, &ThemeData::timePickerTheme, parseTimePickerTheme);
}

}  // namespace

ThemeData parseTheme(const Value& value, ui::BuildContext* context, ui::Brightness brightness,
                     const ThemeData* parentTheme) {
  const ValueMap* map = value.asMap();
  const ValueMap empty;
  const ValueMap& keys = map ? *map : empty;
  const TundelBackend* backend = context ? TundelBackend::of(*context) : nullptr;
  const IconResolver icons = backend ? backend->iconResolver() : IconResolver(iconDataForCode);

  // 1-2. The base: the parent as it is (seed, font family and the material
  // switch then have no effect), or a theme generated from them.
  ThemeData theme = parentTheme ? *parentTheme : generatedTheme(keys, brightness, pagePlatform(backend));

  // 3. Every other key replaces the field it names. The scheme goes first,
  // so that role names in the rest mean the scheme this theme ends with.
  if (auto scheme = parseColorScheme(keys["color_scheme"], theme)) {
    theme.colorScheme = *scheme;
    theme.shadowColor = scheme->shadow;
  }
  if (auto textTheme = parseTextTheme(keys["text_theme"], theme, theme.textTheme)) theme.textTheme = *textTheme;
  if (auto textTheme = parseTextTheme(keys["primary_text_theme"], theme, theme.primaryTextTheme))
    theme.primaryTextTheme = *textTheme;
  if (auto transitions = parsePageTransitions(keys["page_transitions"])) theme.pageTransitionsTheme = *transitions;
  const ThemeMapReader reader(keys, theme, icons);
  std::optional<ui::material::VisualDensity> density;
  reader.read("visual_density", density);
  if (density) theme.visualDensity = *density;
  readColors(reader, theme);
  readSubThemes(keys, theme, icons);

  // 4. The system overlay style travels as a theme extension.
  if (auto overlay = parseSystemUiOverlayStyle(keys["system_overlay_style"], theme, brightness))
    theme = theme.withExtension(std::make_shared<const ui::material::SystemOverlayStyle>(*overlay));

  // 5. Every iOS-style widget below follows the material theme.
  theme.cupertinoOverrideTheme = std::make_shared<const ui::cupertino::CupertinoThemeData>(fixCupertinoTheme(theme));
  return theme;
}

ThemeData getTheme(const Control& control, std::string_view name, ui::BuildContext* context,
                   ui::Brightness brightness, const ThemeData* parentTheme) {
  return parseTheme(rawProperty(control, name), context, brightness, parentTheme);
}

ui::cupertino::CupertinoThemeData fixCupertinoTheme(const ThemeData& theme) {
  ui::cupertino::CupertinoThemeData cupertino = ui::cupertino::CupertinoThemeData::fromMaterial(theme);
  cupertino.applyThemeToAll = true;
  cupertino.barBackgroundColor = theme.colorScheme.surface;
  cupertino.textTheme.navTitleTextStyle.color = theme.colorScheme.onSurface;
  return cupertino;
}

ui::cupertino::CupertinoThemeData parseCupertinoTheme(const Value& value, ui::BuildContext* context,
                                                      ui::Brightness brightness) {
  return fixCupertinoTheme(parseTheme(value, context, brightness));
}

ui::cupertino::CupertinoThemeData getCupertinoTheme(const Control& control, std::string_view name,
                                                    ui::BuildContext* context, ui::Brightness brightness) {
  return parseCupertinoTheme(rawProperty(control, name), context, brightness);
}

}  // namespace tundel
