// Decoders of the painting enumerations (paint style, strokes, filter quality,
// tile and blend modes, blur and border styles, clip, image repeat, box fit
// and shape), each a name table looked up by parseEnum.
// Read next: enum_table.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/painting/blend_mode.h"
#include "ui/painting/border.h"
#include "ui/painting/box_fit.h"
#include "ui/painting/decoration_image.h"
#include "ui/painting/paint.h"
#include "ui/painting/tile_mode.h"
#include "ui/rendering/clip.h"

namespace tundel {

class Control;
class Value;

// parseX(value, default): the value named by the text, ignoring case; the default for
// null, a non-text or an unknown name. getX(control, property, default) reads the
// property (the usual one by default) and decodes it.
ui::PaintingStyle parsePaintingStyle(const Value& value, ui::PaintingStyle defaultValue = ui::PaintingStyle::fill);
ui::StrokeJoin parseStrokeJoin(const Value& value, ui::StrokeJoin defaultValue = ui::StrokeJoin::miter);
std::optional<ui::StrokeCap> parseStrokeCap(const Value& value,
                                            std::optional<ui::StrokeCap> defaultValue = std::nullopt);
std::optional<ui::StrokeCap> getStrokeCap(const Control& control, std::string_view name = "stroke_cap",
                                          std::optional<ui::StrokeCap> defaultValue = std::nullopt);
std::optional<ui::FilterQuality> parseFilterQuality(const Value& value,
                                                    std::optional<ui::FilterQuality> defaultValue = std::nullopt);
std::optional<ui::TileMode> parseTileMode(const Value& value, std::optional<ui::TileMode> defaultValue = std::nullopt);
std::optional<ui::BlendMode> parseBlendMode(const Value& value,
                                            std::optional<ui::BlendMode> defaultValue = std::nullopt);
ui::BlurStyle parseBlurStyle(const Value& value, ui::BlurStyle defaultValue = ui::BlurStyle::normal);
ui::BorderStyle parseBorderStyle(const Value& value, ui::BorderStyle defaultValue = ui::BorderStyle::solid);
std::optional<ui::Clip> parseClip(const Value& value, std::optional<ui::Clip> defaultValue = std::nullopt);
std::optional<ui::Clip> getClip(const Control& control, std::string_view name = "clip_behavior",
                                std::optional<ui::Clip> defaultValue = std::nullopt);
ui::ImageRepeat parseImageRepeat(const Value& value, ui::ImageRepeat defaultValue = ui::ImageRepeat::noRepeat);
std::optional<ui::BoxFit> parseBoxFit(const Value& value, std::optional<ui::BoxFit> defaultValue = std::nullopt);
ui::BoxShape parseBoxShape(const Value& value, ui::BoxShape defaultValue = ui::BoxShape::rectangle);
ui::BoxShape getBoxShape(const Control& control, std::string_view name = "shape",
                         ui::BoxShape defaultValue = ui::BoxShape::rectangle);

}  // namespace tundel
