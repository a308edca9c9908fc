// Merging and blending of every component theme, field by field (theme_fields.h).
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

#include "ui/material/theme/theme_fields.h"

namespace ui::material {

// Passing *this first makes this theme's set fields win. For example, thickness 2 here over a
// fallback with thickness 1 and indent 8 gives thickness 2 and indent 8.
DividerThemeData DividerThemeData::merge(const DividerThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Both endpoints and t are forwarded unchanged to lerpFields, which blends the five divider fields
// one at a time.
DividerThemeData DividerThemeData::lerp(const DividerThemeData& a, const DividerThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Not commutative: where both themes set a field, a.merge(b) keeps a's value and b.merge(a) keeps
// b's.
ScrollbarThemeData ScrollbarThemeData::merge(const ScrollbarThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// The inputs are const references and the result is built by value, so neither input is altered.
ScrollbarThemeData ScrollbarThemeData::lerp(const ScrollbarThemeData& a, const ScrollbarThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Chained calls such as x.merge(y).merge(z) give x precedence, then y, then z, because each call
// keeps whatever its receiver already set.
TabBarThemeData TabBarThemeData::merge(const TabBarThemeData& fallback) const { return mergeFields(*this, fallback); }
// Holds no logic of its own; any rule for blending a field lives in lerpFields.
TabBarThemeData TabBarThemeData::lerp(const TabBarThemeData& a, const TabBarThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Any of the thirteen dialog fields this theme sets, such as alignment or insetPadding, is kept
// over fallback's value.
DialogThemeData DialogThemeData::merge(const DialogThemeData& fallback) const { return mergeFields(*this, fallback); }
// The thirteen dialog fields are blended one by one, not as a single object.
DialogThemeData DialogThemeData::lerp(const DialogThemeData& a, const DialogThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// If this theme sets nothing, the result equals fallback; if fallback sets nothing, the result
// equals this theme.
BottomSheetThemeData BottomSheetThemeData::merge(const BottomSheetThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Static, so it is called on the type, as in BottomSheetThemeData::lerp(a, b, t).
BottomSheetThemeData BottomSheetThemeData::lerp(const BottomSheetThemeData& a, const BottomSheetThemeData& b,
                                                double t) {
  return lerpFields(a, b, t);
}

// Merging a theme with itself gives an equal theme, since every set field is kept as it is.
CardThemeData CardThemeData::merge(const CardThemeData& fallback) const { return mergeFields(*this, fallback); }
// No check is made on t here; any handling of t lies in lerpFields.
CardThemeData CardThemeData::lerp(const CardThemeData& a, const CardThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Each of the twenty chip fields merges on its own, so an explicit showCheckmark of false here is
// kept even when fallback has true.
ChipThemeData ChipThemeData::merge(const ChipThemeData& fallback) const { return mergeFields(*this, fallback); }
// Colours, elevations, paddings and box constraints are each blended independently of one another.
ChipThemeData ChipThemeData::lerp(const ChipThemeData& a, const ChipThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// A fallback never replaces a field that this theme has set; it only fills the gaps.
FloatingActionButtonThemeData FloatingActionButtonThemeData::merge(
    const FloatingActionButtonThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Only a, b and t reach lerpFields; no other state, such as an ambient theme, is read.
FloatingActionButtonThemeData FloatingActionButtonThemeData::lerp(const FloatingActionButtonThemeData& a,
                                                                  const FloatingActionButtonThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// The merge is field by field, so a partly filled bottom app bar theme can be layered over a
// complete one.
BottomAppBarThemeData BottomAppBarThemeData::merge(const BottomAppBarThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends field by field, as the other component themes do.
BottomAppBarThemeData BottomAppBarThemeData::lerp(const BottomAppBarThemeData& a, const BottomAppBarThemeData& b,
                                                  double t) {
  return lerpFields(a, b, t);
}

// The eight checkbox fields, including the state-keyed fill, overlay and check colours and the
// mouse cursor, are each merged on their own.
CheckboxThemeData CheckboxThemeData::merge(const CheckboxThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// The state-keyed colours and the optional splash radius, density, side and shape each go through
// lerpFields separately.
CheckboxThemeData CheckboxThemeData::lerp(const CheckboxThemeData& a, const CheckboxThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Precedence is fixed by call order: this theme first, then fallback.
RadioThemeData RadioThemeData::merge(const RadioThemeData& fallback) const { return mergeFields(*this, fallback); }
// Delegates entirely to lerpFields, with no radio-specific handling here.
RadioThemeData RadioThemeData::lerp(const RadioThemeData& a, const RadioThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Field by field; a badge theme that sets nothing is turned into a copy of fallback.
BadgeThemeData BadgeThemeData::merge(const BadgeThemeData& fallback) const { return mergeFields(*this, fallback); }
// Forwards both endpoints and t without change.
BadgeThemeData BadgeThemeData::lerp(const BadgeThemeData& a, const BadgeThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Keeps each field this switch theme sets and fills only the unset ones from fallback.
SwitchThemeData SwitchThemeData::merge(const SwitchThemeData& fallback) const { return mergeFields(*this, fallback); }
// Each field is blended separately; the function adds no step of its own.
SwitchThemeData SwitchThemeData::lerp(const SwitchThemeData& a, const SwitchThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Unset snack bar fields come from fallback; set ones stay exactly as they are.
SnackBarThemeData SnackBarThemeData::merge(const SnackBarThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Both inputs stay unchanged; a new theme is returned.
SnackBarThemeData SnackBarThemeData::lerp(const SnackBarThemeData& a, const SnackBarThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Merges banner fields one by one, with this theme's values taking precedence.
MaterialBannerThemeData MaterialBannerThemeData::merge(const MaterialBannerThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Delegates to lerpFields like every other theme in this file.
MaterialBannerThemeData MaterialBannerThemeData::lerp(const MaterialBannerThemeData& a,
                                                      const MaterialBannerThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// All thirty-six fields merge independently, so a header colour set here does not supply
// rangePickerHeaderBackgroundColor; that is filled only from fallback's own range value.
DatePickerThemeData DatePickerThemeData::merge(const DatePickerThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends the plain picker fields and their range picker counterparts separately, one field at a
// time.
DatePickerThemeData DatePickerThemeData::lerp(const DatePickerThemeData& a, const DatePickerThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// This rail theme's set fields win, and fallback fills the rest.
NavigationRailThemeData NavigationRailThemeData::merge(const NavigationRailThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends field by field with no rail-specific rule.
NavigationRailThemeData NavigationRailThemeData::lerp(const NavigationRailThemeData& a,
                                                      const NavigationRailThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Field by field; fallback's app bar values appear only where this theme leaves a field unset.
AppBarThemeData AppBarThemeData::merge(const AppBarThemeData& fallback) const { return mergeFields(*this, fallback); }
// Forwards a, b and t unchanged.
AppBarThemeData AppBarThemeData::lerp(const AppBarThemeData& a, const AppBarThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// With only two fields, menuStyle and textStyle are each taken from this theme when set and from
// fallback otherwise, independently of each other.
DropdownMenuThemeData DropdownMenuThemeData::merge(const DropdownMenuThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// The two fields, menuStyle and textStyle, are blended separately.
DropdownMenuThemeData DropdownMenuThemeData::lerp(const DropdownMenuThemeData& a, const DropdownMenuThemeData& b,
                                                  double t) {
  return lerpFields(a, b, t);
}

// List tile fields this theme sets are kept; unset ones come from fallback.
ListTileThemeData ListTileThemeData::merge(const ListTileThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Delegates wholly to lerpFields.
ListTileThemeData ListTileThemeData::lerp(const ListTileThemeData& a, const ListTileThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Tooltip fields merge one by one, with this theme first.
TooltipThemeData TooltipThemeData::merge(const TooltipThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Both tooltip themes and t pass straight through.
TooltipThemeData TooltipThemeData::lerp(const TooltipThemeData& a, const TooltipThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// shape and collapsedShape merge separately, so setting one here does not fill the other; the same
// holds for each expanded and collapsed colour pair.
ExpansionTileThemeData ExpansionTileThemeData::merge(const ExpansionTileThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Each of the thirteen fields, the animation style among them, is blended on its own.
ExpansionTileThemeData ExpansionTileThemeData::lerp(const ExpansionTileThemeData& a, const ExpansionTileThemeData& b,
                                                    double t) {
  return lerpFields(a, b, t);
}

// Slider fields this theme sets are kept over fallback's.
SliderThemeData SliderThemeData::merge(const SliderThemeData& fallback) const { return mergeFields(*this, fallback); }
// Delegates to lerpFields with the arguments unchanged.
SliderThemeData SliderThemeData::lerp(const SliderThemeData& a, const SliderThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Field by field, with this progress indicator theme taking precedence.
ProgressIndicatorThemeData ProgressIndicatorThemeData::merge(const ProgressIndicatorThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// No progress-specific blending happens here.
ProgressIndicatorThemeData ProgressIndicatorThemeData::lerp(const ProgressIndicatorThemeData& a,
                                                            const ProgressIndicatorThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Unset popup menu fields come from fallback, and set ones are left alone.
PopupMenuThemeData PopupMenuThemeData::merge(const PopupMenuThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Forwards to lerpFields.
PopupMenuThemeData PopupMenuThemeData::lerp(const PopupMenuThemeData& a, const PopupMenuThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Search bar fields merge independently, with this theme first.
SearchBarThemeData SearchBarThemeData::merge(const SearchBarThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends field by field.
SearchBarThemeData SearchBarThemeData::lerp(const SearchBarThemeData& a, const SearchBarThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Keeps this search view theme's set fields; fallback fills the rest.
SearchViewThemeData SearchViewThemeData::merge(const SearchViewThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Delegates to lerpFields without any extra step.
SearchViewThemeData SearchViewThemeData::lerp(const SearchViewThemeData& a, const SearchViewThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Drawer-style navigation fields merge one by one, with this theme winning wherever it sets a
// value.
NavigationDrawerThemeData NavigationDrawerThemeData::merge(const NavigationDrawerThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Both endpoints and t are passed through unchanged.
NavigationDrawerThemeData NavigationDrawerThemeData::lerp(const NavigationDrawerThemeData& a,
                                                          const NavigationDrawerThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Navigation bar fields this theme sets are kept; the others come from fallback.
NavigationBarThemeData NavigationBarThemeData::merge(const NavigationBarThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Field by field, with no bar-specific rule.
NavigationBarThemeData NavigationBarThemeData::lerp(const NavigationBarThemeData& a, const NavigationBarThemeData& b,
                                                    double t) {
  return lerpFields(a, b, t);
}

// All fifteen data table fields merge independently, so the min and max row heights may come from
// different themes.
DataTableThemeData DataTableThemeData::merge(const DataTableThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends the fifteen fields one at a time, the state-keyed colours and cursors included.
DataTableThemeData DataTableThemeData::lerp(const DataTableThemeData& a, const DataTableThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// With a single field, the result keeps this theme's style when it is set and otherwise takes
// fallback's.
ElevatedButtonThemeData ElevatedButtonThemeData::merge(const ElevatedButtonThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Only the one style field is blended.
ElevatedButtonThemeData ElevatedButtonThemeData::lerp(const ElevatedButtonThemeData& a,
                                                      const ElevatedButtonThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Same single-field merge as the elevated button theme: this style if set, else fallback's.
FilledButtonThemeData FilledButtonThemeData::merge(const FilledButtonThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends the lone style field.
FilledButtonThemeData FilledButtonThemeData::lerp(const FilledButtonThemeData& a, const FilledButtonThemeData& b,
                                                  double t) {
  return lerpFields(a, b, t);
}

// This style is kept when set; fallback's is used otherwise.
OutlinedButtonThemeData OutlinedButtonThemeData::merge(const OutlinedButtonThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Delegates to lerpFields for the style field.
OutlinedButtonThemeData OutlinedButtonThemeData::lerp(const OutlinedButtonThemeData& a,
                                                      const OutlinedButtonThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Single-field merge, with this theme's style taking precedence.
TextButtonThemeData TextButtonThemeData::merge(const TextButtonThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Forwards a, b and t unchanged.
TextButtonThemeData TextButtonThemeData::lerp(const TextButtonThemeData& a, const TextButtonThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Keeps this icon button theme's set fields over fallback's.
IconButtonThemeData IconButtonThemeData::merge(const IconButtonThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Delegates wholly to lerpFields.
IconButtonThemeData IconButtonThemeData::lerp(const IconButtonThemeData& a, const IconButtonThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Segmented button fields merge one by one, with this theme first.
SegmentedButtonThemeData SegmentedButtonThemeData::merge(const SegmentedButtonThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends field by field.
SegmentedButtonThemeData SegmentedButtonThemeData::lerp(const SegmentedButtonThemeData& a,
                                                        const SegmentedButtonThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Time picker fields this theme sets win; fallback fills the rest.
TimePickerThemeData TimePickerThemeData::merge(const TimePickerThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Passes both themes and t straight to lerpFields.
TimePickerThemeData TimePickerThemeData::lerp(const TimePickerThemeData& a, const TimePickerThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Field by field, with this menu theme taking precedence.
MenuThemeData MenuThemeData::merge(const MenuThemeData& fallback) const { return mergeFields(*this, fallback); }
// No menu-specific handling; lerpFields does all the work.
MenuThemeData MenuThemeData::lerp(const MenuThemeData& a, const MenuThemeData& b, double t) {
  return lerpFields(a, b, t);
}

// Selection fields this theme sets are kept over fallback's.
TextSelectionThemeData TextSelectionThemeData::merge(const TextSelectionThemeData& fallback) const {
  return mergeFields(*this, fallback);
}
// Blends field by field.
TextSelectionThemeData TextSelectionThemeData::lerp(const TextSelectionThemeData& a, const TextSelectionThemeData& b,
                                                    double t) {
  return lerpFields(a, b, t);
}

// shape and endShape merge separately, so a start shape set here leaves endShape to fallback
// unless this theme also sets it.
DrawerThemeData DrawerThemeData::merge(const DrawerThemeData& fallback) const { return mergeFields(*this, fallback); }
// Blends all nine drawer fields independently.
DrawerThemeData DrawerThemeData::lerp(const DrawerThemeData& a, const DrawerThemeData& b, double t) {
  return lerpFields(a, b, t);
}

}  // namespace ui::material
