/*
 * Maps property names onto the toolkit's text enumerations. Each enum has a constant table of name
 * and value pairs. Every parseX hands its value, its table and its default to parseEnum. Each getX
 * reads a control's raw property with rawProperty and passes it to the matching parseX, so the get
 * and parse forms agree on names and defaults.
 */
#include "tundel/utils/text_enums.h"

#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// Only these two baselines decode; any other text gives the caller's default.
constexpr EnumName<ui::TextBaseline> kTextBaselineNames[] = {
    {"alphabetic", ui::TextBaseline::alphabetic},
    {"ideographic", ui::TextBaseline::ideographic},
};
// These four names are the whole accepted set, so a new overflow mode needs an entry here before
// it can decode.
constexpr EnumName<ui::TextOverflow> kTextOverflowNames[] = {
    {"clip", ui::TextOverflow::clip},
    {"fade", ui::TextOverflow::fade},
    {"ellipsis", ui::TextOverflow::ellipsis},
    {"visible", ui::TextOverflow::visible},
};
// "start" and "end" are separate values from "left" and "right", so "start" never decodes to left.
constexpr EnumName<ui::TextAlign> kTextAlignNames[] = {
    {"left", ui::TextAlign::left},       {"right", ui::TextAlign::right}, {"center", ui::TextAlign::center},
    {"justify", ui::TextAlign::justify}, {"start", ui::TextAlign::start}, {"end", ui::TextAlign::end},
};
// The name "double" maps to doubleLine, since double is a C++ keyword and cannot name an
// enumerator.
constexpr EnumName<ui::TextDecorationStyle> kTextDecorationStyleNames[] = {
    {"solid", ui::TextDecorationStyle::solid},   {"double", ui::TextDecorationStyle::doubleLine},
    {"dotted", ui::TextDecorationStyle::dotted}, {"dashed", ui::TextDecorationStyle::dashed},
    {"wavy", ui::TextDecorationStyle::wavy},
};
// "none" is listed, so an explicit "none" decodes even when the caller passes another default.
constexpr EnumName<ui::TextCapitalization> kTextCapitalizationNames[] = {
    {"words", ui::TextCapitalization::words},
    {"sentences", ui::TextCapitalization::sentences},
    {"characters", ui::TextCapitalization::characters},
    {"none", ui::TextCapitalization::none},
};
// The value spellings match the keys that textSelectionToMap and parseTextSelection use for
// "affinity".
constexpr EnumName<ui::TextAffinity> kTextAffinityNames[] = {
    {"upstream", ui::TextAffinity::upstream},
    {"downstream", ui::TextAffinity::downstream},
};

}  // namespace

std::optional<ui::TextBaseline> parseTextBaseline(const Value& value, std::optional<ui::TextBaseline> defaultValue) {
  return parseEnum<ui::TextBaseline>(kTextBaselineNames, value, defaultValue);
}

std::optional<ui::TextOverflow> parseTextOverflow(const Value& value, std::optional<ui::TextOverflow> defaultValue) {
  return parseEnum<ui::TextOverflow>(kTextOverflowNames, value, defaultValue);
}

// The raw property is not checked here; absent or unknown values reach parseTextOverflow and come
// back as defaultValue.
std::optional<ui::TextOverflow> getTextOverflow(const Control& control, std::string_view name,
                                                std::optional<ui::TextOverflow> defaultValue) {
  return parseTextOverflow(rawProperty(control, name), defaultValue);
}

std::optional<ui::TextAlign> parseTextAlign(const Value& value, std::optional<ui::TextAlign> defaultValue) {
  return parseEnum<ui::TextAlign>(kTextAlignNames, value, defaultValue);
}

// Its default is start in the header, so a control without "text_align" still gets an alignment
// rather than nothing.
std::optional<ui::TextAlign> getTextAlign(const Control& control, std::string_view name,
                                          std::optional<ui::TextAlign> defaultValue) {
  return parseTextAlign(rawProperty(control, name), defaultValue);
}

std::optional<ui::TextDecorationStyle> parseTextDecorationStyle(const Value& value,
                                                                std::optional<ui::TextDecorationStyle> defaultValue) {
  return parseEnum<ui::TextDecorationStyle>(kTextDecorationStyleNames, value, defaultValue);
}

std::optional<ui::TextCapitalization> parseTextCapitalization(const Value& value,
                                                              std::optional<ui::TextCapitalization> defaultValue) {
  return parseEnum<ui::TextCapitalization>(kTextCapitalizationNames, value, defaultValue);
}

std::optional<ui::TextCapitalization> getTextCapitalization(const Control& control, std::string_view name,
                                                            std::optional<ui::TextCapitalization> defaultValue) {
  return parseTextCapitalization(rawProperty(control, name), defaultValue);
}

// Unlike the other decoders this one returns a plain enum and is never empty. An unknown name
// gives defaultValue, which is downstream unless the caller passes another.
ui::TextAffinity parseTextAffinity(const Value& value, ui::TextAffinity defaultValue) {
  return parseEnum<ui::TextAffinity>(kTextAffinityNames, value, defaultValue);
}

}  // namespace tundel
