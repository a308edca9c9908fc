// Decoders of the component options (navigation, tabs, list tiles, pickers,
// snack bars, scrolling, platform...), each a name table looked up by parseEnum.
// LabelPosition and ScrollMode are the client's own options.
// Read next: enum_table.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/widget_options.h"
#include "ui/input/pointer_event.h"

namespace tundel {

// Control and Value are used only by reference in these declarations, so forward declarations are
// enough here.
class Control;
class Value;

// Where a checkbox or radio puts its label.
enum class LabelPosition { right, left };
// When a scrollable shows its scroll bar.
enum class ScrollMode { auto_, adaptive, always, hidden };

// parseX(value, default): the value named by the text, ignoring case; the default for
// null, a non-text or an unknown name. getX(control, property, default) reads the
// property (the usual one by default) and decodes it.
LabelPosition parseLabelPosition(const Value& value, LabelPosition defaultValue = LabelPosition::right);
// Reads "label_position" by default; the plain LabelPosition return means the result is never
// empty.
LabelPosition getLabelPosition(const Control& control, std::string_view name = "label_position",
                               LabelPosition defaultValue = LabelPosition::right);
std::optional<ui::NavigationDestinationLabelBehavior> parseNavigationDestinationLabelBehavior(
    const Value& value, std::optional<ui::NavigationDestinationLabelBehavior> defaultValue = std::nullopt);
// The default property name is "label_behavior", and an unrecognised value leaves the result empty
// unless a default is given.
std::optional<ui::NavigationDestinationLabelBehavior> getNavigationDestinationLabelBehavior(
    const Control& control, std::string_view name = "label_behavior",
    std::optional<ui::NavigationDestinationLabelBehavior> defaultValue = std::nullopt);
// No control form; callers decode a Value they already hold.
std::optional<ui::NavigationRailLabelType> parseNavigationRailLabelType(
    const Value& value, std::optional<ui::NavigationRailLabelType> defaultValue = std::nullopt);
std::optional<ui::TabAlignment> parseTabAlignment(const Value& value,
                                                  std::optional<ui::TabAlignment> defaultValue = std::nullopt);
// Reads "tab_alignment" by default.
std::optional<ui::TabAlignment> getTabAlignment(const Control& control, std::string_view name = "tab_alignment",
                                                std::optional<ui::TabAlignment> defaultValue = std::nullopt);
std::optional<ui::PopupMenuPosition> parsePopupMenuPosition(
    const Value& value, std::optional<ui::PopupMenuPosition> defaultValue = std::nullopt);
// Reads "menu_position" by default.
std::optional<ui::PopupMenuPosition> getPopupMenuPosition(
    const Control& control, std::string_view name = "menu_position",
    std::optional<ui::PopupMenuPosition> defaultValue = std::nullopt);
std::optional<ui::SliderInteraction> parseSliderInteraction(
    const Value& value, std::optional<ui::SliderInteraction> defaultValue = std::nullopt);
// Reads "interaction" by default, a generic name, so a control holding another interaction
// property must pass its own name.
std::optional<ui::SliderInteraction> getSliderInteraction(
    const Control& control, std::string_view name = "interaction",
    std::optional<ui::SliderInteraction> defaultValue = std::nullopt);
// Parser only.
std::optional<ui::TooltipTriggerMode> parseTooltipTriggerMode(
    const Value& value, std::optional<ui::TooltipTriggerMode> defaultValue = std::nullopt);
std::optional<ui::ListTileTitleAlignment> parseListTileTitleAlignment(
    const Value& value, std::optional<ui::ListTileTitleAlignment> defaultValue = std::nullopt);
// Reads "title_alignment" by default.
std::optional<ui::ListTileTitleAlignment> getListTileTitleAlignment(
    const Control& control, std::string_view name = "title_alignment",
    std::optional<ui::ListTileTitleAlignment> defaultValue = std::nullopt);
std::optional<ui::ListTileStyle> parseListTileStyle(const Value& value,
                                                    std::optional<ui::ListTileStyle> defaultValue = std::nullopt);
// The default name "style" is generic; a control with several style-like properties must name the
// one holding the list tile style.
std::optional<ui::ListTileStyle> getListTileStyle(const Control& control, std::string_view name = "style",
                                                  std::optional<ui::ListTileStyle> defaultValue = std::nullopt);
std::optional<ui::ListTileControlAffinity> parseListTileControlAffinity(
    const Value& value, std::optional<ui::ListTileControlAffinity> defaultValue = std::nullopt);
// Reads "affinity" by default.
std::optional<ui::ListTileControlAffinity> getListTileControlAffinity(
    const Control& control, std::string_view name = "affinity",
    std::optional<ui::ListTileControlAffinity> defaultValue = std::nullopt);
std::optional<ui::SnackBarBehavior> parseSnackBarBehavior(
    const Value& value, std::optional<ui::SnackBarBehavior> defaultValue = std::nullopt);
// Reads "behavior" by default.
std::optional<ui::SnackBarBehavior> getSnackBarBehavior(
    const Control& control, std::string_view name = "behavior",
    std::optional<ui::SnackBarBehavior> defaultValue = std::nullopt);
// Parser only; none decodes to a member, not an empty result.
std::optional<ui::DismissDirection> parseDismissDirection(
    const Value& value, std::optional<ui::DismissDirection> defaultValue = std::nullopt);
// "touch", "mouse", "stylus", "invertedStylus", "trackpad", "unknown".
std::optional<ui::PointerDeviceKind> parsePointerDeviceKind(
    const Value& value, std::optional<ui::PointerDeviceKind> defaultValue = std::nullopt);
std::optional<ui::ThemeMode> parseThemeMode(const Value& value,
                                            std::optional<ui::ThemeMode> defaultValue = std::nullopt);
// Reads "theme_mode" by default.
std::optional<ui::ThemeMode> getThemeMode(const Control& control, std::string_view name = "theme_mode",
                                          std::optional<ui::ThemeMode> defaultValue = std::nullopt);
ui::CardVariant parseCardVariant(const Value& value, ui::CardVariant defaultValue = ui::CardVariant::elevated);
// Reads "variant" by default and always returns a member.
ui::CardVariant getCardVariant(const Control& control, std::string_view name = "variant",
                               ui::CardVariant defaultValue = ui::CardVariant::elevated);
ui::CupertinoButtonSize parseCupertinoButtonSize(const Value& value,
                                                 ui::CupertinoButtonSize defaultValue = ui::CupertinoButtonSize::large);
// Reads "size" by default; large is returned when the text matches no row.
ui::CupertinoButtonSize getCupertinoButtonSize(const Control& control, std::string_view name = "size",
                                               ui::CupertinoButtonSize defaultValue = ui::CupertinoButtonSize::large);
ui::CupertinoDatePickerMode parseCupertinoDatePickerMode(
    const Value& value, ui::CupertinoDatePickerMode defaultValue = ui::CupertinoDatePickerMode::dateAndTime);
// "date_picker_mode" is also the default name of getDatePickerMode, so the same property decodes
// through a different table depending on which getter is called.
ui::CupertinoDatePickerMode getCupertinoDatePickerMode(
    const Control& control, std::string_view name = "date_picker_mode",
    ui::CupertinoDatePickerMode defaultValue = ui::CupertinoDatePickerMode::dateAndTime);
ui::CupertinoTimerPickerMode parseCupertinoTimerPickerMode(
    const Value& value, ui::CupertinoTimerPickerMode defaultValue = ui::CupertinoTimerPickerMode::hms);
// Reads "mode" by default; hms is the fallback.
ui::CupertinoTimerPickerMode getCupertinoTimerPickerMode(
    const Control& control, std::string_view name = "mode",
    ui::CupertinoTimerPickerMode defaultValue = ui::CupertinoTimerPickerMode::hms);
std::optional<ui::DatePickerDateOrder> parseDatePickerDateOrder(
    const Value& value, std::optional<ui::DatePickerDateOrder> defaultValue = std::nullopt);
// Reads "date_order" by default with an optional result.
std::optional<ui::DatePickerDateOrder> getDatePickerDateOrder(
    const Control& control, std::string_view name = "date_order",
    std::optional<ui::DatePickerDateOrder> defaultValue = std::nullopt);
ui::DatePickerEntryMode parseDatePickerEntryMode(
    const Value& value, ui::DatePickerEntryMode defaultValue = ui::DatePickerEntryMode::calendar);
// "entry_mode" is also the default name of getTimePickerEntryMode; the two getters read the same
// property into different enums.
ui::DatePickerEntryMode getDatePickerEntryMode(
    const Control& control, std::string_view name = "entry_mode",
    ui::DatePickerEntryMode defaultValue = ui::DatePickerEntryMode::calendar);
ui::DatePickerMode parseDatePickerMode(const Value& value, ui::DatePickerMode defaultValue = ui::DatePickerMode::day);
// Shares the default name "date_picker_mode" with getCupertinoDatePickerMode but decodes only day
// or year.
ui::DatePickerMode getDatePickerMode(const Control& control, std::string_view name = "date_picker_mode",
                                     ui::DatePickerMode defaultValue = ui::DatePickerMode::day);
ui::TimePickerEntryMode parseTimePickerEntryMode(const Value& value,
                                                 ui::TimePickerEntryMode defaultValue = ui::TimePickerEntryMode::dial);
// Shares the default name "entry_mode" with getDatePickerEntryMode.
ui::TimePickerEntryMode getTimePickerEntryMode(const Control& control, std::string_view name = "entry_mode",
                                               ui::TimePickerEntryMode defaultValue = ui::TimePickerEntryMode::dial);
// Parser only; returns the client's own ScrollMode, not a ui type.
std::optional<ScrollMode> parseScrollMode(const Value& value, std::optional<ScrollMode> defaultValue = std::nullopt);
std::optional<ui::ScrollbarOrientation> parseScrollbarOrientation(
    const Value& value, std::optional<ui::ScrollbarOrientation> defaultValue = std::nullopt);
// The windows default matches the default platform of parseVisualDensity, so both fall back to the
// same platform.
ui::TargetPlatform parseTargetPlatform(const Value& value,
                                       ui::TargetPlatform defaultValue = ui::TargetPlatform::windows);
ui::Assertiveness parseAssertiveness(const Value& value, ui::Assertiveness defaultValue = ui::Assertiveness::polite);
// The property name has no default and must always be passed.
ui::Assertiveness getAssertiveness(const Control& control, std::string_view name,
                                   ui::Assertiveness defaultValue = ui::Assertiveness::polite);

}  // namespace tundel
