/*
 * Wire names for the painting enumerations, one constexpr table per enum, with thin decoders that
 * hand each table and the caller's default to parseEnum. Decoders returning std::optional default
 * to nothing; the rest take a concrete default from the header. The get forms first fetch the raw
 * property.
 */
#include "tundel/utils/painting_enums.h"

#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// Only these two names decode; any other text gives the caller's default.
constexpr EnumName<ui::PaintingStyle> kPaintingStyleNames[] = {
    {"fill", ui::PaintingStyle::fill},
    {"stroke", ui::PaintingStyle::stroke},
};
// "round" also appears in the cap table below; each decoder searches only its own table, so the
// two never clash.
constexpr EnumName<ui::StrokeJoin> kStrokeJoinNames[] = {
    {"miter", ui::StrokeJoin::miter},
    {"round", ui::StrokeJoin::round},
    {"bevel", ui::StrokeJoin::bevel},
};
constexpr EnumName<ui::StrokeCap> kStrokeCapNames[] = {
    {"butt", ui::StrokeCap::butt},
    {"round", ui::StrokeCap::round},
    {"square", ui::StrokeCap::square},
};
// "none" here is a quality level, unrelated to the "none" entries of the border, clip and fit
// tables.
constexpr EnumName<ui::FilterQuality> kFilterQualityNames[] = {
    {"none", ui::FilterQuality::none},
    {"low", ui::FilterQuality::low},
    {"medium", ui::FilterQuality::medium},
    {"high", ui::FilterQuality::high},
};
// Only these four spellings decode; "repeat" is an ImageRepeat name, not a tile mode, so it gives
// the default here.
constexpr EnumName<ui::TileMode> kTileModeNames[] = {
    {"clamp", ui::TileMode::clamp},
    {"repeated", ui::TileMode::repeated},
    {"mirror", ui::TileMode::mirror},
    {"decal", ui::TileMode::decal},
};
// Keys follow the enum's camelCase spelling, for example srcATop with capital A and T.
constexpr EnumName<ui::BlendMode> kBlendModeNames[] = {
    {"clear", ui::BlendMode::clear},
    {"src", ui::BlendMode::src},
    {"dst", ui::BlendMode::dst},
    {"srcOver", ui::BlendMode::srcOver},
    {"dstOver", ui::BlendMode::dstOver},
    {"srcIn", ui::BlendMode::srcIn},
    {"dstIn", ui::BlendMode::dstIn},
    {"srcOut", ui::BlendMode::srcOut},
    {"dstOut", ui::BlendMode::dstOut},
    {"srcATop", ui::BlendMode::srcATop},
    {"dstATop", ui::BlendMode::dstATop},
    {"xor", ui::BlendMode::xor_},
    {"plus", ui::BlendMode::plus},
    {"modulate", ui::BlendMode::modulate},
    {"screen", ui::BlendMode::screen},
    {"overlay", ui::BlendMode::overlay},
    {"darken", ui::BlendMode::darken},
    {"lighten", ui::BlendMode::lighten},
    {"colorDodge", ui::BlendMode::colorDodge},
    {"colorBurn", ui::BlendMode::colorBurn},
    {"hardLight", ui::BlendMode::hardLight},
    {"softLight", ui::BlendMode::softLight},
    {"difference", ui::BlendMode::difference},
    {"exclusion", ui::BlendMode::exclusion},
    {"multiply", ui::BlendMode::multiply},
    {"hue", ui::BlendMode::hue},
    {"saturation", ui::BlendMode::saturation},
    {"color", ui::BlendMode::color},
    {"luminosity", ui::BlendMode::luminosity},
};
// "normal" is also parseBlurStyle's default, so an unknown name and "normal" decode alike.
constexpr EnumName<ui::BlurStyle> kBlurStyleNames[] = {
    {"normal", ui::BlurStyle::normal},
    {"solid", ui::BlurStyle::solid},
    {"outer", ui::BlurStyle::outer},
    {"inner", ui::BlurStyle::inner},
};
// "solid" is parseBorderStyle's default, so only "none" gives a result different from an absent
// value.
constexpr EnumName<ui::BorderStyle> kBorderStyleNames[] = {
    {"none", ui::BorderStyle::none},
    {"solid", ui::BorderStyle::solid},
};
constexpr EnumName<ui::Clip> kClipNames[] = {
    {"none", ui::Clip::none},
    {"hardEdge", ui::Clip::hardEdge},
    {"antiAlias", ui::Clip::antiAlias},
    {"antiAliasWithSaveLayer", ui::Clip::antiAliasWithSaveLayer},
};
// parseImageRepeat defaults to noRepeat, so an absent value and "noRepeat" decode alike.
constexpr EnumName<ui::ImageRepeat> kImageRepeatNames[] = {
    {"repeat", ui::ImageRepeat::repeat},
    {"repeatX", ui::ImageRepeat::repeatX},
    {"repeatY", ui::ImageRepeat::repeatY},
    {"noRepeat", ui::ImageRepeat::noRepeat},
};
// parseBoxFit defaults to nothing, so an unknown fit name leaves the choice to the caller.
constexpr EnumName<ui::BoxFit> kBoxFitNames[] = {
    {"fill", ui::BoxFit::fill},           {"contain", ui::BoxFit::contain},     {"cover", ui::BoxFit::cover},
    {"fitWidth", ui::BoxFit::fitWidth},   {"fitHeight", ui::BoxFit::fitHeight}, {"none", ui::BoxFit::none},
    {"scaleDown", ui::BoxFit::scaleDown},
};
constexpr EnumName<ui::BoxShape> kBoxShapeNames[] = {
    {"rectangle", ui::BoxShape::rectangle},
    {"circle", ui::BoxShape::circle},
};

}  // namespace

ui::PaintingStyle parsePaintingStyle(const Value& value, ui::PaintingStyle defaultValue) {
  // Each decoder below passes its table and default straight to parseEnum, which picks the entry
  // matching the text.
  return parseEnum<ui::PaintingStyle>(kPaintingStyleNames, value, defaultValue);
}

ui::StrokeJoin parseStrokeJoin(const Value& value, ui::StrokeJoin defaultValue) {
  return parseEnum<ui::StrokeJoin>(kStrokeJoinNames, value, defaultValue);
}

std::optional<ui::StrokeCap> parseStrokeCap(const Value& value, std::optional<ui::StrokeCap> defaultValue) {
  return parseEnum<ui::StrokeCap>(kStrokeCapNames, value, defaultValue);
}

// Reads "stroke_cap" unless given another name, then decodes it exactly as parseStrokeCap does.
std::optional<ui::StrokeCap> getStrokeCap(const Control& control, std::string_view name,
                                          std::optional<ui::StrokeCap> defaultValue) {
  return parseStrokeCap(rawProperty(control, name), defaultValue);
}

std::optional<ui::FilterQuality> parseFilterQuality(const Value& value, std::optional<ui::FilterQuality> defaultValue) {
  return parseEnum<ui::FilterQuality>(kFilterQualityNames, value, defaultValue);
}

std::optional<ui::TileMode> parseTileMode(const Value& value, std::optional<ui::TileMode> defaultValue) {
  return parseEnum<ui::TileMode>(kTileModeNames, value, defaultValue);
}

std::optional<ui::BlendMode> parseBlendMode(const Value& value, std::optional<ui::BlendMode> defaultValue) {
  return parseEnum<ui::BlendMode>(kBlendModeNames, value, defaultValue);
}

ui::BlurStyle parseBlurStyle(const Value& value, ui::BlurStyle defaultValue) {
  return parseEnum<ui::BlurStyle>(kBlurStyleNames, value, defaultValue);
}

ui::BorderStyle parseBorderStyle(const Value& value, ui::BorderStyle defaultValue) {
  return parseEnum<ui::BorderStyle>(kBorderStyleNames, value, defaultValue);
}

std::optional<ui::Clip> parseClip(const Value& value, std::optional<ui::Clip> defaultValue) {
  return parseEnum<ui::Clip>(kClipNames, value, defaultValue);
}

// Same pattern as getStrokeCap, with "clip_behavior" as the usual property.
std::optional<ui::Clip> getClip(const Control& control, std::string_view name, std::optional<ui::Clip> defaultValue) {
  return parseClip(rawProperty(control, name), defaultValue);
}

ui::ImageRepeat parseImageRepeat(const Value& value, ui::ImageRepeat defaultValue) {
  return parseEnum<ui::ImageRepeat>(kImageRepeatNames, value, defaultValue);
}

std::optional<ui::BoxFit> parseBoxFit(const Value& value, std::optional<ui::BoxFit> defaultValue) {
  return parseEnum<ui::BoxFit>(kBoxFitNames, value, defaultValue);
}

ui::BoxShape parseBoxShape(const Value& value, ui::BoxShape defaultValue) {
  return parseEnum<ui::BoxShape>(kBoxShapeNames, value, defaultValue);
}

// Same pattern with "shape"; a missing property arrives as null from rawProperty, so the default
// comes back.
ui::BoxShape getBoxShape(const Control& control, std::string_view name, ui::BoxShape defaultValue) {
  return parseBoxShape(rawProperty(control, name), defaultValue);
}

}  // namespace tundel
