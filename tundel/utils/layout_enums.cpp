/*
 * Decodes the layout enumerations from property values. Each enumeration has a constexpr name
 * table, and each parseX passes that table, the value and the default to parseEnum. Each getX
 * reads the control's raw property through rawProperty and hands it to the matching parseX, so the
 * two always agree. Wrap alignment and stack fit return plain values with a non-optional default.
 * The other enumerations return optionals, letting callers tell an unset property from a chosen
 * one when no default is given. Table names use the camelCase spelling of the enumerators, for
 * example "spaceBetween".
 */
#include "tundel/utils/layout_enums.h"

#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// Holds the same six names as kWrapAlignmentNames, but as a separate table because parseEnum is
// typed by the enumeration.
constexpr EnumName<ui::MainAxisAlignment> kMainAxisAlignmentNames[] = {
    {"start", ui::MainAxisAlignment::start},
    {"end", ui::MainAxisAlignment::end},
    {"center", ui::MainAxisAlignment::center},
    {"spaceBetween", ui::MainAxisAlignment::spaceBetween},
    {"spaceAround", ui::MainAxisAlignment::spaceAround},
    {"spaceEvenly", ui::MainAxisAlignment::spaceEvenly},
};
// "stretch" and "baseline" exist only for the flex cross axis; the wrap cross table below lacks
// them.
constexpr EnumName<ui::CrossAxisAlignment> kCrossAxisAlignmentNames[] = {
    {"start", ui::CrossAxisAlignment::start},       {"end", ui::CrossAxisAlignment::end},
    {"center", ui::CrossAxisAlignment::center},     {"stretch", ui::CrossAxisAlignment::stretch},
    {"baseline", ui::CrossAxisAlignment::baseline},
};
constexpr EnumName<ui::WrapAlignment> kWrapAlignmentNames[] = {
    {"start", ui::WrapAlignment::start},
    {"end", ui::WrapAlignment::end},
    {"center", ui::WrapAlignment::center},
    {"spaceBetween", ui::WrapAlignment::spaceBetween},
    {"spaceAround", ui::WrapAlignment::spaceAround},
    {"spaceEvenly", ui::WrapAlignment::spaceEvenly},
};
// Only three names are listed, so "stretch" or "baseline" given for a wrap is treated as an
// unknown name.
constexpr EnumName<ui::WrapCrossAlignment> kWrapCrossAlignmentNames[] = {
    {"start", ui::WrapCrossAlignment::start},
    {"end", ui::WrapCrossAlignment::end},
    {"center", ui::WrapCrossAlignment::center},
};
// Loose is also the header's default, so a missing or unknown fit behaves the same as "loose".
constexpr EnumName<ui::StackFit> kStackFitNames[] = {
    {"loose", ui::StackFit::loose},
    {"expand", ui::StackFit::expand},
    {"passthrough", ui::StackFit::passthrough},
};
// Two names only; any other text is unknown to this table.
constexpr EnumName<ui::Axis> kAxisNames[] = {
    {"horizontal", ui::Axis::horizontal},
    {"vertical", ui::Axis::vertical},
};
constexpr EnumName<ui::Orientation> kOrientationNames[] = {
    {"portrait", ui::Orientation::portrait},
    {"landscape", ui::Orientation::landscape},
};
// Brightness is listed with the layout enumerations; it is decoded by the same table lookup.
constexpr EnumName<ui::Brightness> kBrightnessNames[] = {
    {"dark", ui::Brightness::dark},
    {"light", ui::Brightness::light},
};

}  // namespace

std::optional<ui::MainAxisAlignment> parseMainAxisAlignment(const Value& value,
                                                            std::optional<ui::MainAxisAlignment> defaultValue) {
  // The default is forwarded untouched, so with the nullopt default an unknown name leaves the
  // result empty.
  return parseEnum<ui::MainAxisAlignment>(kMainAxisAlignmentNames, value, defaultValue);
}

std::optional<ui::MainAxisAlignment> getMainAxisAlignment(const Control& control, std::string_view name,
                                                          std::optional<ui::MainAxisAlignment> defaultValue) {
  // Every getter is one line: rawProperty supplies the value and the matching parser does all the
  // decoding.
  return parseMainAxisAlignment(rawProperty(control, name), defaultValue);
}

std::optional<ui::CrossAxisAlignment> parseCrossAxisAlignment(const Value& value,
                                                              std::optional<ui::CrossAxisAlignment> defaultValue) {
  return parseEnum<ui::CrossAxisAlignment>(kCrossAxisAlignmentNames, value, defaultValue);
}

std::optional<ui::CrossAxisAlignment> getCrossAxisAlignment(const Control& control, std::string_view name,
                                                            std::optional<ui::CrossAxisAlignment> defaultValue) {
  return parseCrossAxisAlignment(rawProperty(control, name), defaultValue);
}

ui::WrapAlignment parseWrapAlignment(const Value& value, ui::WrapAlignment defaultValue) {
  // Unlike the optional parsers, this one always produces a value, falling back to the start
  // default.
  return parseEnum<ui::WrapAlignment>(kWrapAlignmentNames, value, defaultValue);
}

ui::WrapAlignment getWrapAlignment(const Control& control, std::string_view name, ui::WrapAlignment defaultValue) {
  return parseWrapAlignment(rawProperty(control, name), defaultValue);
}

std::optional<ui::WrapCrossAlignment> parseWrapCrossAlignment(const Value& value,
                                                              std::optional<ui::WrapCrossAlignment> defaultValue) {
  return parseEnum<ui::WrapCrossAlignment>(kWrapCrossAlignmentNames, value, defaultValue);
}

std::optional<ui::WrapCrossAlignment> getWrapCrossAlignment(const Control& control, std::string_view name,
                                                            std::optional<ui::WrapCrossAlignment> defaultValue) {
  return parseWrapCrossAlignment(rawProperty(control, name), defaultValue);
}

ui::StackFit parseStackFit(const Value& value, ui::StackFit defaultValue) {
  // Always yields a fit, the default when nothing in the table matches.
  return parseEnum<ui::StackFit>(kStackFitNames, value, defaultValue);
}

ui::StackFit getStackFit(const Control& control, std::string_view name, ui::StackFit defaultValue) {
  return parseStackFit(rawProperty(control, name), defaultValue);
}

std::optional<ui::Axis> parseAxis(const Value& value, std::optional<ui::Axis> defaultValue) {
  // Axis has no default property name in its getter, so callers must always name the property they
  // read.
  return parseEnum<ui::Axis>(kAxisNames, value, defaultValue);
}

std::optional<ui::Axis> getAxis(const Control& control, std::string_view name, std::optional<ui::Axis> defaultValue) {
  return parseAxis(rawProperty(control, name), defaultValue);
}

std::optional<ui::Orientation> parseOrientation(const Value& value, std::optional<ui::Orientation> defaultValue) {
  return parseEnum<ui::Orientation>(kOrientationNames, value, defaultValue);
}

std::optional<ui::Orientation> getOrientation(const Control& control, std::string_view name,
                                              std::optional<ui::Orientation> defaultValue) {
  return parseOrientation(rawProperty(control, name), defaultValue);
}

std::optional<ui::Brightness> parseBrightness(const Value& value, std::optional<ui::Brightness> defaultValue) {
  // An empty result lets callers keep the brightness they inherit when the property names neither
  // "dark" nor "light".
  return parseEnum<ui::Brightness>(kBrightnessNames, value, defaultValue);
}

std::optional<ui::Brightness> getBrightness(const Control& control, std::string_view name,
                                            std::optional<ui::Brightness> defaultValue) {
  return parseBrightness(rawProperty(control, name), defaultValue);
}

}  // namespace tundel
