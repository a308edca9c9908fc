/*
 * Maps option names sent by the client onto component enums. Each enum has a constexpr array of
 * name and value rows in an anonymous namespace, and its parseX passes that array, the Value and
 * the caller's default to the shared parseEnum template. Where a getX exists, it fetches the
 * property with rawProperty and forwards to parseX, so the property path and the value path decode
 * through one table. These arrays are the only place the accepted spellings are listed, so a new
 * enum member needs a row here before it can be decoded.
 */
#include "tundel/utils/widget_enums.h"

#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// Two rows for an enum declared by the client in widget_enums.h, so that declaration and this
// array must change together.
constexpr EnumName<LabelPosition> kLabelPositionNames[] = {
    {"right", LabelPosition::right},
    {"left", LabelPosition::left},
};
// Keys copy the enum member spellings in camelCase, so a snake_case spelling such as always_show
// is not one of the listed keys.
constexpr EnumName<ui::NavigationDestinationLabelBehavior> kNavigationDestinationLabelBehaviorNames[] = {
    {"alwaysShow", ui::NavigationDestinationLabelBehavior::alwaysShow},
    {"alwaysHide", ui::NavigationDestinationLabelBehavior::alwaysHide},
    {"onlyShowSelected", ui::NavigationDestinationLabelBehavior::onlyShowSelected},
};
// "none" is an ordinary key that selects NavigationRailLabelType::none, which is a real member and
// not the empty result that a nullopt default produces.
constexpr EnumName<ui::NavigationRailLabelType> kNavigationRailLabelTypeNames[] = {
    {"none", ui::NavigationRailLabelType::none},
    {"selected", ui::NavigationRailLabelType::selected},
    {"all", ui::NavigationRailLabelType::all},
};
// This "center" row is unrelated to the "center" row of the list tile title table; each parser
// passes only its own array to parseEnum.
constexpr EnumName<ui::TabAlignment> kTabAlignmentNames[] = {
    {"start", ui::TabAlignment::start},
    {"startOffset", ui::TabAlignment::startOffset},
    {"fill", ui::TabAlignment::fill},
    {"center", ui::TabAlignment::center},
};
// Only two rows; any other text is left to whatever parseEnum does with the supplied default.
constexpr EnumName<ui::PopupMenuPosition> kPopupMenuPositionNames[] = {
    {"over", ui::PopupMenuPosition::over},
    {"under", ui::PopupMenuPosition::under},
};
// Four slider interaction rows whose keys match the member names exactly, so the array can be
// checked line by line against the enum.
constexpr EnumName<ui::SliderInteraction> kSliderInteractionNames[] = {
    {"tapAndSlide", ui::SliderInteraction::tapAndSlide},
    {"tapOnly", ui::SliderInteraction::tapOnly},
    {"slideOnly", ui::SliderInteraction::slideOnly},
    {"slideThumb", ui::SliderInteraction::slideThumb},
};
// The camelCase "longPress" is the only multi-word key; the client must send that exact word
// break.
constexpr EnumName<ui::TooltipTriggerMode> kTooltipTriggerModeNames[] = {
    {"manual", ui::TooltipTriggerMode::manual},
    {"longPress", ui::TooltipTriggerMode::longPress},
    {"tap", ui::TooltipTriggerMode::tap},
};
// Five rows; "center" also appears in kTabAlignmentNames, but the two arrays are never searched
// together.
constexpr EnumName<ui::ListTileTitleAlignment> kListTileTitleAlignmentNames[] = {
    {"threeLine", ui::ListTileTitleAlignment::threeLine},
    {"titleHeight", ui::ListTileTitleAlignment::titleHeight},
    {"top", ui::ListTileTitleAlignment::top},
    {"center", ui::ListTileTitleAlignment::center},
    {"bottom", ui::ListTileTitleAlignment::bottom},
};
// Two rows, list and drawer, read by parseListTileStyle and through it by getListTileStyle.
constexpr EnumName<ui::ListTileStyle> kListTileStyleNames[] = {
    {"list", ui::ListTileStyle::list},
    {"drawer", ui::ListTileStyle::drawer},
};
// The key "platform" names a ListTileControlAffinity member and has no link to
// kTargetPlatformNames below.
constexpr EnumName<ui::ListTileControlAffinity> kListTileControlAffinityNames[] = {
    {"leading", ui::ListTileControlAffinity::leading},
    {"trailing", ui::ListTileControlAffinity::trailing},
    {"platform", ui::ListTileControlAffinity::platform},
};
// Two rows; any other text gets the caller's default, which is empty unless one is passed.
constexpr EnumName<ui::SnackBarBehavior> kSnackBarBehaviorNames[] = {
    {"fixed", ui::SnackBarBehavior::fixed},
    {"floating", ui::SnackBarBehavior::floating},
};
// Seven rows including "none"; a parsed none is the member DismissDirection::none, distinct from
// an empty optional.
constexpr EnumName<ui::DismissDirection> kDismissDirectionNames[] = {
    {"vertical", ui::DismissDirection::vertical},
    {"horizontal", ui::DismissDirection::horizontal},
    {"endToStart", ui::DismissDirection::endToStart},
    {"startToEnd", ui::DismissDirection::startToEnd},
    {"up", ui::DismissDirection::up},
    {"down", ui::DismissDirection::down},
    {"none", ui::DismissDirection::none},
};
// "unknown" is an ordinary row, so receiving it yields PointerDeviceKind::unknown rather than
// falling back to the default.
constexpr EnumName<ui::PointerDeviceKind> kPointerDeviceKindNames[] = {
    {"touch", ui::PointerDeviceKind::touch},
    {"mouse", ui::PointerDeviceKind::mouse},
    {"stylus", ui::PointerDeviceKind::stylus},
    {"invertedStylus", ui::PointerDeviceKind::invertedStylus},
    {"trackpad", ui::PointerDeviceKind::trackpad},
    {"unknown", ui::PointerDeviceKind::unknown},
};
// "system" is a member here, so a client can ask for the system theme explicitly instead of
// leaving the result empty.
constexpr EnumName<ui::ThemeMode> kThemeModeNames[] = {
    {"system", ui::ThemeMode::system},
    {"light", ui::ThemeMode::light},
    {"dark", ui::ThemeMode::dark},
};
// Three card variants; the plain enum return of parseCardVariant means a default member is always
// supplied by the caller or the declaration.
constexpr EnumName<ui::CardVariant> kCardVariantNames[] = {
    {"elevated", ui::CardVariant::elevated},
    {"filled", ui::CardVariant::filled},
    {"outlined", ui::CardVariant::outlined},
};
// Sizes small, medium and large; the declared default is large, not the first row.
constexpr EnumName<ui::CupertinoButtonSize> kCupertinoButtonSizeNames[] = {
    {"small", ui::CupertinoButtonSize::small},
    {"medium", ui::CupertinoButtonSize::medium},
    {"large", ui::CupertinoButtonSize::large},
};
// "dateAndTime" and "monthYear" are single camelCase keys and must be sent with that exact word
// break.
constexpr EnumName<ui::CupertinoDatePickerMode> kCupertinoDatePickerModeNames[] = {
    {"time", ui::CupertinoDatePickerMode::time},
    {"date", ui::CupertinoDatePickerMode::date},
    {"dateAndTime", ui::CupertinoDatePickerMode::dateAndTime},
    {"monthYear", ui::CupertinoDatePickerMode::monthYear},
};
// Keys are bare unit letters: hours-minutes, minutes-seconds and hours-minutes-seconds.
constexpr EnumName<ui::CupertinoTimerPickerMode> kCupertinoTimerPickerModeNames[] = {
    {"hm", ui::CupertinoTimerPickerMode::hm},
    {"ms", ui::CupertinoTimerPickerMode::ms},
    {"hms", ui::CupertinoTimerPickerMode::hms},
};
// Keys are lowercase letter orders; four orders are listed, and any other arrangement is left to
// the default.
constexpr EnumName<ui::DatePickerDateOrder> kDatePickerDateOrderNames[] = {
    {"dmy", ui::DatePickerDateOrder::dmy},
    {"mdy", ui::DatePickerDateOrder::mdy},
    {"ymd", ui::DatePickerDateOrder::ymd},
    {"ydm", ui::DatePickerDateOrder::ydm},
};
// "input" and "inputOnly" also key the time picker table; the repeated text is harmless because
// each parser has its own array.
constexpr EnumName<ui::DatePickerEntryMode> kDatePickerEntryModeNames[] = {
    {"calendar", ui::DatePickerEntryMode::calendar},
    {"input", ui::DatePickerEntryMode::input},
    {"calendarOnly", ui::DatePickerEntryMode::calendarOnly},
    {"inputOnly", ui::DatePickerEntryMode::inputOnly},
};
// Two rows, day and year, for the material date picker's starting mode.
constexpr EnumName<ui::DatePickerMode> kDatePickerModeNames[] = {
    {"day", ui::DatePickerMode::day},
    {"year", ui::DatePickerMode::year},
};
// Shares "input" and "inputOnly" with the date entry table but maps them to TimePickerEntryMode
// members.
constexpr EnumName<ui::TimePickerEntryMode> kTimePickerEntryModeNames[] = {
    {"dial", ui::TimePickerEntryMode::dial},
    {"input", ui::TimePickerEntryMode::input},
    {"dialOnly", ui::TimePickerEntryMode::dialOnly},
    {"inputOnly", ui::TimePickerEntryMode::inputOnly},
};
// auto is a C++ keyword, so the member is spelled auto_ while the wire name stays "auto"; this row
// is what connects the two spellings.
constexpr EnumName<ScrollMode> kScrollModeNames[] = {
    {"auto", ScrollMode::auto_},
    {"adaptive", ScrollMode::adaptive},
    {"always", ScrollMode::always},
    {"hidden", ScrollMode::hidden},
};
// Four sides on which a scrollbar can sit; any other text gives the caller's default.
constexpr EnumName<ui::ScrollbarOrientation> kScrollbarOrientationNames[] = {
    {"left", ui::ScrollbarOrientation::left},
    {"right", ui::ScrollbarOrientation::right},
    {"top", ui::ScrollbarOrientation::top},
    {"bottom", ui::ScrollbarOrientation::bottom},
};
// "iOS" and "macOS" keep their mixed case; the two rows per source line are layout only.
constexpr EnumName<ui::TargetPlatform> kTargetPlatformNames[] = {
    {"android", ui::TargetPlatform::android}, {"fuchsia", ui::TargetPlatform::fuchsia},
    {"iOS", ui::TargetPlatform::iOS},         {"linux", ui::TargetPlatform::linux},
    {"macOS", ui::TargetPlatform::macOS},     {"windows", ui::TargetPlatform::windows},
};
// Two rows; the header's default for the parsers is polite.
constexpr EnumName<ui::Assertiveness> kAssertivenessNames[] = {
    {"polite", ui::Assertiveness::polite},
    {"assertive", ui::Assertiveness::assertive},
};

}  // namespace

// Returns a plain LabelPosition rather than an optional, so the caller always gets a member, right
// unless another default is given.
LabelPosition parseLabelPosition(const Value& value, LabelPosition defaultValue) {
  return parseEnum<LabelPosition>(kLabelPositionNames, value, defaultValue);
}

// Reads the raw property under name and decodes it with parseLabelPosition, so both entry points
// accept the same spellings.
LabelPosition getLabelPosition(const Control& control, std::string_view name, LabelPosition defaultValue) {
  return parseLabelPosition(rawProperty(control, name), defaultValue);
}

// The optional default is forwarded unchanged, so a caller passing nullopt can tell an
// unrecognised value from a valid one.
std::optional<ui::NavigationDestinationLabelBehavior> parseNavigationDestinationLabelBehavior(
    const Value& value, std::optional<ui::NavigationDestinationLabelBehavior> defaultValue) {
  return parseEnum<ui::NavigationDestinationLabelBehavior>(kNavigationDestinationLabelBehaviorNames, value,
                                                           defaultValue);
}

std::optional<ui::NavigationDestinationLabelBehavior> getNavigationDestinationLabelBehavior(
    const Control& control, std::string_view name, std::optional<ui::NavigationDestinationLabelBehavior> defaultValue) {
  return parseNavigationDestinationLabelBehavior(rawProperty(control, name), defaultValue);
}

// Parser only; a caller that holds the Value decodes it directly instead of going through a
// control.
std::optional<ui::NavigationRailLabelType> parseNavigationRailLabelType(
    const Value& value, std::optional<ui::NavigationRailLabelType> defaultValue) {
  return parseEnum<ui::NavigationRailLabelType>(kNavigationRailLabelTypeNames, value, defaultValue);
}

std::optional<ui::TabAlignment> parseTabAlignment(const Value& value, std::optional<ui::TabAlignment> defaultValue) {
  return parseEnum<ui::TabAlignment>(kTabAlignmentNames, value, defaultValue);
}

std::optional<ui::TabAlignment> getTabAlignment(const Control& control, std::string_view name,
                                                std::optional<ui::TabAlignment> defaultValue) {
  return parseTabAlignment(rawProperty(control, name), defaultValue);
}

std::optional<ui::PopupMenuPosition> parsePopupMenuPosition(const Value& value,
                                                            std::optional<ui::PopupMenuPosition> defaultValue) {
  return parseEnum<ui::PopupMenuPosition>(kPopupMenuPositionNames, value, defaultValue);
}

std::optional<ui::PopupMenuPosition> getPopupMenuPosition(const Control& control, std::string_view name,
                                                          std::optional<ui::PopupMenuPosition> defaultValue) {
  return parsePopupMenuPosition(rawProperty(control, name), defaultValue);
}

std::optional<ui::SliderInteraction> parseSliderInteraction(const Value& value,
                                                            std::optional<ui::SliderInteraction> defaultValue) {
  return parseEnum<ui::SliderInteraction>(kSliderInteractionNames, value, defaultValue);
}

std::optional<ui::SliderInteraction> getSliderInteraction(const Control& control, std::string_view name,
                                                          std::optional<ui::SliderInteraction> defaultValue) {
  return parseSliderInteraction(rawProperty(control, name), defaultValue);
}

// Parser only, with an optional result that stays empty under the nullopt default.
std::optional<ui::TooltipTriggerMode> parseTooltipTriggerMode(const Value& value,
                                                              std::optional<ui::TooltipTriggerMode> defaultValue) {
  return parseEnum<ui::TooltipTriggerMode>(kTooltipTriggerModeNames, value, defaultValue);
}

std::optional<ui::ListTileTitleAlignment> parseListTileTitleAlignment(
    const Value& value, std::optional<ui::ListTileTitleAlignment> defaultValue) {
  return parseEnum<ui::ListTileTitleAlignment>(kListTileTitleAlignmentNames, value, defaultValue);
}

std::optional<ui::ListTileTitleAlignment> getListTileTitleAlignment(
    const Control& control, std::string_view name, std::optional<ui::ListTileTitleAlignment> defaultValue) {
  return parseListTileTitleAlignment(rawProperty(control, name), defaultValue);
}

std::optional<ui::ListTileStyle> parseListTileStyle(const Value& value, std::optional<ui::ListTileStyle> defaultValue) {
  return parseEnum<ui::ListTileStyle>(kListTileStyleNames, value, defaultValue);
}

std::optional<ui::ListTileStyle> getListTileStyle(const Control& control, std::string_view name,
                                                  std::optional<ui::ListTileStyle> defaultValue) {
  return parseListTileStyle(rawProperty(control, name), defaultValue);
}

std::optional<ui::ListTileControlAffinity> parseListTileControlAffinity(
    const Value& value, std::optional<ui::ListTileControlAffinity> defaultValue) {
  return parseEnum<ui::ListTileControlAffinity>(kListTileControlAffinityNames, value, defaultValue);
}

std::optional<ui::ListTileControlAffinity> getListTileControlAffinity(
    const Control& control, std::string_view name, std::optional<ui::ListTileControlAffinity> defaultValue) {
  return parseListTileControlAffinity(rawProperty(control, name), defaultValue);
}

std::optional<ui::SnackBarBehavior> parseSnackBarBehavior(const Value& value,
                                                          std::optional<ui::SnackBarBehavior> defaultValue) {
  return parseEnum<ui::SnackBarBehavior>(kSnackBarBehaviorNames, value, defaultValue);
}

std::optional<ui::SnackBarBehavior> getSnackBarBehavior(const Control& control, std::string_view name,
                                                        std::optional<ui::SnackBarBehavior> defaultValue) {
  return parseSnackBarBehavior(rawProperty(control, name), defaultValue);
}

// Parser only; a parsed none is a member, while an empty optional means no row applied.
std::optional<ui::DismissDirection> parseDismissDirection(const Value& value,
                                                          std::optional<ui::DismissDirection> defaultValue) {
  return parseEnum<ui::DismissDirection>(kDismissDirectionNames, value, defaultValue);
}

// Parser only, backed by the six-row pointer kind table.
std::optional<ui::PointerDeviceKind> parsePointerDeviceKind(const Value& value,
                                                            std::optional<ui::PointerDeviceKind> defaultValue) {
  return parseEnum<ui::PointerDeviceKind>(kPointerDeviceKindNames, value, defaultValue);
}

std::optional<ui::ThemeMode> parseThemeMode(const Value& value, std::optional<ui::ThemeMode> defaultValue) {
  return parseEnum<ui::ThemeMode>(kThemeModeNames, value, defaultValue);
}

std::optional<ui::ThemeMode> getThemeMode(const Control& control, std::string_view name,
                                          std::optional<ui::ThemeMode> defaultValue) {
  return parseThemeMode(rawProperty(control, name), defaultValue);
}

// Plain enum result: the caller's default, elevated by declaration, stands in when no row applies.
ui::CardVariant parseCardVariant(const Value& value, ui::CardVariant defaultValue) {
  return parseEnum<ui::CardVariant>(kCardVariantNames, value, defaultValue);
}

ui::CardVariant getCardVariant(const Control& control, std::string_view name, ui::CardVariant defaultValue) {
  return parseCardVariant(rawProperty(control, name), defaultValue);
}

// Plain enum result, so a button always receives a size.
ui::CupertinoButtonSize parseCupertinoButtonSize(const Value& value, ui::CupertinoButtonSize defaultValue) {
  return parseEnum<ui::CupertinoButtonSize>(kCupertinoButtonSizeNames, value, defaultValue);
}

ui::CupertinoButtonSize getCupertinoButtonSize(const Control& control, std::string_view name,
                                               ui::CupertinoButtonSize defaultValue) {
  return parseCupertinoButtonSize(rawProperty(control, name), defaultValue);
}

// Plain enum result with dateAndTime as the declared default.
ui::CupertinoDatePickerMode parseCupertinoDatePickerMode(const Value& value, ui::CupertinoDatePickerMode defaultValue) {
  return parseEnum<ui::CupertinoDatePickerMode>(kCupertinoDatePickerModeNames, value, defaultValue);
}

ui::CupertinoDatePickerMode getCupertinoDatePickerMode(const Control& control, std::string_view name,
                                                       ui::CupertinoDatePickerMode defaultValue) {
  return parseCupertinoDatePickerMode(rawProperty(control, name), defaultValue);
}

ui::CupertinoTimerPickerMode parseCupertinoTimerPickerMode(const Value& value,
                                                           ui::CupertinoTimerPickerMode defaultValue) {
  return parseEnum<ui::CupertinoTimerPickerMode>(kCupertinoTimerPickerModeNames, value, defaultValue);
}

ui::CupertinoTimerPickerMode getCupertinoTimerPickerMode(const Control& control, std::string_view name,
                                                         ui::CupertinoTimerPickerMode defaultValue) {
  return parseCupertinoTimerPickerMode(rawProperty(control, name), defaultValue);
}

std::optional<ui::DatePickerDateOrder> parseDatePickerDateOrder(const Value& value,
                                                                std::optional<ui::DatePickerDateOrder> defaultValue) {
  return parseEnum<ui::DatePickerDateOrder>(kDatePickerDateOrderNames, value, defaultValue);
}

std::optional<ui::DatePickerDateOrder> getDatePickerDateOrder(const Control& control, std::string_view name,
                                                              std::optional<ui::DatePickerDateOrder> defaultValue) {
  return parseDatePickerDateOrder(rawProperty(control, name), defaultValue);
}

// Plain enum result with calendar as the declared default.
ui::DatePickerEntryMode parseDatePickerEntryMode(const Value& value, ui::DatePickerEntryMode defaultValue) {
  return parseEnum<ui::DatePickerEntryMode>(kDatePickerEntryModeNames, value, defaultValue);
}

ui::DatePickerEntryMode getDatePickerEntryMode(const Control& control, std::string_view name,
                                               ui::DatePickerEntryMode defaultValue) {
  return parseDatePickerEntryMode(rawProperty(control, name), defaultValue);
}

ui::DatePickerMode parseDatePickerMode(const Value& value, ui::DatePickerMode defaultValue) {
  return parseEnum<ui::DatePickerMode>(kDatePickerModeNames, value, defaultValue);
}

ui::DatePickerMode getDatePickerMode(const Control& control, std::string_view name, ui::DatePickerMode defaultValue) {
  return parseDatePickerMode(rawProperty(control, name), defaultValue);
}

// Plain enum result with dial as the declared default.
ui::TimePickerEntryMode parseTimePickerEntryMode(const Value& value, ui::TimePickerEntryMode defaultValue) {
  return parseEnum<ui::TimePickerEntryMode>(kTimePickerEntryModeNames, value, defaultValue);
}

ui::TimePickerEntryMode getTimePickerEntryMode(const Control& control, std::string_view name,
                                               ui::TimePickerEntryMode defaultValue) {
  return parseTimePickerEntryMode(rawProperty(control, name), defaultValue);
}

// Parser only; the returned member may be auto_, the keyword-safe spelling of "auto".
std::optional<ScrollMode> parseScrollMode(const Value& value, std::optional<ScrollMode> defaultValue) {
  return parseEnum<ScrollMode>(kScrollModeNames, value, defaultValue);
}

std::optional<ui::ScrollbarOrientation> parseScrollbarOrientation(
    const Value& value, std::optional<ui::ScrollbarOrientation> defaultValue) {
  return parseEnum<ui::ScrollbarOrientation>(kScrollbarOrientationNames, value, defaultValue);
}

// Plain enum result; the declared default is windows.
ui::TargetPlatform parseTargetPlatform(const Value& value, ui::TargetPlatform defaultValue) {
  return parseEnum<ui::TargetPlatform>(kTargetPlatformNames, value, defaultValue);
}

ui::Assertiveness parseAssertiveness(const Value& value, ui::Assertiveness defaultValue) {
  return parseEnum<ui::Assertiveness>(kAssertivenessNames, value, defaultValue);
}

// Unlike the other getters it has no default property name, so every caller must say which
// property holds the assertiveness.
ui::Assertiveness getAssertiveness(const Control& control, std::string_view name, ui::Assertiveness defaultValue) {
  return parseAssertiveness(rawProperty(control, name), defaultValue);
}

}  // namespace tundel
