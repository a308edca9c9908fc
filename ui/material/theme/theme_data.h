// Everything a material component asks the theme: the material 3 switch,
// the colour scheme, the type scale, density, page transitions, a handful
// of legacy colours, one sub-theme per component and extensions. Components
// read it through Theme::of(context). Sub-themes are plain structs whose
// unset fields mean "the component's default".
#pragma once

#include "ui/foundation/widget_options.h"
#include "ui/material/buttons/button_style.h"
#include "ui/material/theme/color_scheme.h"
#include "ui/material/theme/components/app_bar_theme_data.h"
#include "ui/material/theme/components/badge_theme_data.h"
#include "ui/material/theme/components/banner_theme_data.h"
#include "ui/material/theme/components/bottom_app_bar_theme_data.h"
#include "ui/material/theme/components/bottom_sheet_theme_data.h"
#include "ui/material/theme/components/card_theme_data.h"
#include "ui/material/theme/components/checkbox_theme_data.h"
#include "ui/material/theme/components/chip_theme_data.h"
#include "ui/material/theme/components/data_table_theme_data.h"
#include "ui/material/theme/components/date_picker_theme_data.h"
#include "ui/material/theme/components/dialog_theme_data.h"
#include "ui/material/theme/components/divider_theme_data.h"
#include "ui/material/theme/components/drawer_theme_data.h"
#include "ui/material/theme/components/dropdown_menu_theme_data.h"
#include "ui/material/theme/components/elevated_button_theme_data.h"
#include "ui/material/theme/components/expansion_tile_theme_data.h"
#include "ui/material/theme/components/filled_button_theme_data.h"
#include "ui/material/theme/components/floating_action_button_theme_data.h"
#include "ui/material/theme/components/icon_button_theme_data.h"
#include "ui/material/theme/components/list_tile_theme_data.h"
#include "ui/material/theme/components/menu_theme_data.h"
#include "ui/material/theme/components/navigation_bar_theme_data.h"
#include "ui/material/theme/components/navigation_drawer_theme_data.h"
#include "ui/material/theme/components/navigation_rail_theme_data.h"
#include "ui/material/theme/components/outlined_button_theme_data.h"
#include "ui/material/theme/components/popup_menu_theme_data.h"
#include "ui/material/theme/components/progress_indicator_theme_data.h"
#include "ui/material/theme/components/radio_theme_data.h"
#include "ui/material/theme/components/scrollbar_theme_data.h"
#include "ui/material/theme/components/search_bar_theme_data.h"
#include "ui/material/theme/components/search_view_theme_data.h"
#include "ui/material/theme/components/segmented_button_theme_data.h"
#include "ui/material/theme/components/slider_theme_data.h"
#include "ui/material/theme/components/snack_bar_theme_data.h"
#include "ui/material/theme/components/switch_theme_data.h"
#include "ui/material/theme/components/tab_bar_theme_data.h"
#include "ui/material/theme/components/text_button_theme_data.h"
#include "ui/material/theme/components/text_selection_theme_data.h"
#include "ui/material/theme/components/time_picker_theme_data.h"
#include "ui/material/theme/components/tooltip_theme_data.h"
#include "ui/material/theme/icon_theme_data.h"
#include "ui/material/theme/page_transitions_theme.h"
#include "ui/material/theme/text_theme.h"
#include "ui/material/theme/theme_extension.h"
#include "ui/material/theme/visual_density.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>

namespace ui::cupertino {
// Only declared here. ThemeData holds it through a shared_ptr, so this header needs no definition,
// while theme_data.cpp includes the full type to compare by value.
struct CupertinoThemeData;
}

namespace ui::material {

// What a theme is generated from; everything else takes the defaults of
// the chosen design.
struct ThemeOptions {
  // Used for the seed and baseline schemes, and for the text, icon and legacy colours even when
  // colorScheme is given.
  Brightness brightness = Brightness::light;
  // Passed with brightness to ColorScheme::fromSeed when no scheme is given.
  std::optional<Color> colorSchemeSeed = {};
  std::optional<ColorScheme> colorScheme = {};  // wins over the seed
  // Chooses the 2021 or 2018 type scale, the baseline scheme when neither a scheme nor a seed is
  // given, and several legacy colours.
  bool useMaterial3 = true;
  // Passed to the type scale, so every style in textTheme and primaryTextTheme carries it.
  std::string fontFamily = "Roboto";
  // Picks the visual density and the tap target size: desktop platforms get shrinkWrap, all others
  // padded.
  TargetPlatform platform = TargetPlatform::windows;
};

// The complete theme. Seven members (useMaterial3, platform, fontFamily, materialTapTargetSize,
// pageTransitionsTheme, cupertinoOverrideTheme, extensions) sit outside fields() and operator==
// compares them one by one. The scheme, both type scales, density, both icon themes, fourteen
// legacy colours and forty sub-themes go through fields().
struct ThemeData {
  // Copied from the options by create and compared directly by operator==, not through fields().
  bool useMaterial3 = true;
  TargetPlatform platform = TargetPlatform::windows;
  std::string fontFamily = "Roboto";
  // Filled first by create; the text themes, icon colours and several legacy colours below are
  // derived from it.
  ColorScheme colorScheme = {};
  TextTheme textTheme = {};
  TextTheme primaryTextTheme = {};
  VisualDensity visualDensity = {};
  // create overwrites this default with padded on every non-desktop platform.
  MaterialTapTargetSize materialTapTargetSize = MaterialTapTargetSize::shrinkWrap;
  // create leaves this empty, so transitionFor falls back to each platform's default until with()
  // sets an entry.
  PageTransitionsTheme pageTransitionsTheme = {};
  IconThemeData iconTheme = {};
  IconThemeData primaryIconTheme = {};

  // These have no initialisers, so a default-constructed ThemeData holds whatever Color's default
  // constructor gives; create assigns all fourteen.
  Color primaryColor, canvasColor, scaffoldBackgroundColor, cardColor, dividerColor, hintColor;
  Color secondaryHeaderColor, shadowColor, splashColor, highlightColor, hoverColor, focusColor;
  Color unselectedWidgetColor, disabledColor;

  // Sub-themes stay default-constructed in create, so each component uses its own defaults until a
  // field is set. A new sub-theme must also be added to fields(), or operator== will ignore it.
  AppBarThemeData appBarTheme = {};
  BadgeThemeData badgeTheme = {};
  MaterialBannerThemeData bannerTheme = {};
  BottomAppBarThemeData bottomAppBarTheme = {};
  BottomSheetThemeData bottomSheetTheme = {};
  CardThemeData cardTheme = {};
  CheckboxThemeData checkboxTheme = {};
  ChipThemeData chipTheme = {};
  DataTableThemeData dataTableTheme = {};
  DatePickerThemeData datePickerTheme = {};
  DialogThemeData dialogTheme = {};
  DividerThemeData dividerTheme = {};
  DrawerThemeData drawerTheme = {};
  DropdownMenuThemeData dropdownMenuTheme = {};
  ElevatedButtonThemeData elevatedButtonTheme = {};
  ExpansionTileThemeData expansionTileTheme = {};
  FilledButtonThemeData filledButtonTheme = {};
  FloatingActionButtonThemeData floatingActionButtonTheme = {};
  IconButtonThemeData iconButtonTheme = {};
  ListTileThemeData listTileTheme = {};
  MenuThemeData menuTheme = {};
  NavigationBarThemeData navigationBarTheme = {};
  NavigationDrawerThemeData navigationDrawerTheme = {};
  NavigationRailThemeData navigationRailTheme = {};
  OutlinedButtonThemeData outlinedButtonTheme = {};
  PopupMenuThemeData popupMenuTheme = {};
  ProgressIndicatorThemeData progressIndicatorTheme = {};
  RadioThemeData radioTheme = {};
  ScrollbarThemeData scrollbarTheme = {};
  SearchBarThemeData searchBarTheme = {};
  SearchViewThemeData searchViewTheme = {};
  SegmentedButtonThemeData segmentedButtonTheme = {};
  SliderThemeData sliderTheme = {};
  SnackBarThemeData snackBarTheme = {};
  SwitchThemeData switchTheme = {};
  TabBarThemeData tabBarTheme = {};
  TextButtonThemeData textButtonTheme = {};
  TextSelectionThemeData textSelectionTheme = {};
  TimePickerThemeData timePickerTheme = {};
  TooltipThemeData tooltipTheme = {};

  // The iOS-style theme iOS-style widgets under this theme use; derived from
  // this theme when unset.
  std::shared_ptr<const cupertino::CupertinoThemeData> cupertinoOverrideTheme = {};
  // Keyed by the type_index of the stored type. extension<T>() static_casts whatever is stored
  // under typeid(T), so the object under a key must be of that type; withExtension keeps this by
  // building the key from T.
  std::map<std::type_index, std::shared_ptr<const ThemeExtension>> extensions = {};

  // A complete theme from a few choices (ThemeData() with everything else
  // defaulted for material 3 or 2).
  static ThemeData create(const ThemeOptions& options = {});
  // light and dark differ only in brightness: both use material 3, Roboto, Windows and the
  // baseline scheme.
  static ThemeData light() { return create({.brightness = Brightness::light}); }
  static ThemeData dark() { return create({.brightness = Brightness::dark}); }

  // Read from the scheme, not from the options that built the theme.
  Brightness brightness() const { return colorScheme.brightness; }

  // Returns nullptr both when no entry exists and when the entry holds a null pointer.
  template <class T>
  const T* extension() const {
    auto it = extensions.find(std::type_index(typeid(T)));
    return it == extensions.end() ? nullptr : static_cast<const T*>(it->second.get());
  }
  template <class T>
  ThemeData withExtension(std::shared_ptr<const T> extension) const {
    ThemeData out = *this;
    out.extensions[std::type_index(typeid(T))] = std::move(extension);
    return out;
  }

  // Returns references to the twenty scheme, type, density, icon and colour members, then the
  // forty sub-themes, joined by tuple_cat into one tuple that operator== compares as a whole.
  template <class Self>
  static auto fields(Self& s) {
    return std::tuple_cat(
        std::tie(s.colorScheme, s.textTheme, s.primaryTextTheme, s.visualDensity, s.iconTheme, s.primaryIconTheme,
                 s.primaryColor, s.canvasColor, s.scaffoldBackgroundColor, s.cardColor, s.dividerColor, s.hintColor,
                 s.secondaryHeaderColor, s.shadowColor, s.splashColor, s.highlightColor, s.hoverColor, s.focusColor,
                 s.unselectedWidgetColor, s.disabledColor),
        std::tie(s.appBarTheme, s.badgeTheme, s.bannerTheme, s.bottomAppBarTheme, s.bottomSheetTheme, s.cardTheme,
                 s.checkboxTheme, s.chipTheme, s.dataTableTheme, s.datePickerTheme, s.dialogTheme, s.dividerTheme,
                 s.drawerTheme, s.dropdownMenuTheme, s.elevatedButtonTheme, s.expansionTileTheme, s.filledButtonTheme,
                 s.floatingActionButtonTheme, s.iconButtonTheme, s.listTileTheme, s.menuTheme, s.navigationBarTheme,
                 s.navigationDrawerTheme, s.navigationRailTheme, s.outlinedButtonTheme, s.popupMenuTheme,
                 s.progressIndicatorTheme, s.radioTheme, s.scrollbarTheme, s.searchBarTheme, s.searchViewTheme,
                 s.segmentedButtonTheme, s.sliderTheme, s.snackBarTheme, s.switchTheme, s.tabBarTheme,
                 s.textButtonTheme, s.textSelectionTheme, s.timePickerTheme, s.tooltipTheme));
  }
  // Colours, type, density and every sub-theme blend; switches (material 3,
  // platform, transitions, the iOS-style override) happen at the midpoint;
  // extensions present in both blend, others switch.
  static ThemeData lerp(const ThemeData& a, const ThemeData& b, double t);
  // Compares by content, including extensions through their equals() and the iOS-style override by
  // value, rather than by object identity.
  friend bool operator==(const ThemeData& a, const ThemeData& b);
};

}  // namespace ui::material
