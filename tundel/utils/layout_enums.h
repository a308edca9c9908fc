// Decoders of the layout enumerations (flex and wrap alignments, stack fit,
// axis, orientation, brightness), each a name table looked up by parseEnum.
// Read next: enum_table.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/text_direction.h"
#include "ui/rendering/render_flex.h"
#include "ui/rendering/render_stack.h"
#include "ui/rendering/render_wrap.h"
#include "ui/widgets/scopes/media_query.h"

namespace tundel {

class Control;
class Value;

// parseX(value, default): the value named by the text, ignoring case; the default for
// null, a non-text or an unknown name. getX(control, property, default) reads the
// property (the usual one by default) and decodes it.
std::optional<ui::MainAxisAlignment> parseMainAxisAlignment(
    const Value& value, std::optional<ui::MainAxisAlignment> defaultValue = std::nullopt);
std::optional<ui::MainAxisAlignment> getMainAxisAlignment(
    const Control& control, std::string_view name, std::optional<ui::MainAxisAlignment> defaultValue = std::nullopt);
std::optional<ui::CrossAxisAlignment> parseCrossAxisAlignment(
    const Value& value, std::optional<ui::CrossAxisAlignment> defaultValue = std::nullopt);
std::optional<ui::CrossAxisAlignment> getCrossAxisAlignment(
    const Control& control, std::string_view name, std::optional<ui::CrossAxisAlignment> defaultValue = std::nullopt);
ui::WrapAlignment parseWrapAlignment(const Value& value, ui::WrapAlignment defaultValue = ui::WrapAlignment::start);
ui::WrapAlignment getWrapAlignment(const Control& control, std::string_view name = "alignment",
                                   ui::WrapAlignment defaultValue = ui::WrapAlignment::start);
std::optional<ui::WrapCrossAlignment> parseWrapCrossAlignment(
    const Value& value, std::optional<ui::WrapCrossAlignment> defaultValue = std::nullopt);
std::optional<ui::WrapCrossAlignment> getWrapCrossAlignment(
    const Control& control, std::string_view name = "vertical_alignment",
    std::optional<ui::WrapCrossAlignment> defaultValue = std::nullopt);
ui::StackFit parseStackFit(const Value& value, ui::StackFit defaultValue = ui::StackFit::loose);
ui::StackFit getStackFit(const Control& control, std::string_view name = "fit",
                         ui::StackFit defaultValue = ui::StackFit::loose);
std::optional<ui::Axis> parseAxis(const Value& value, std::optional<ui::Axis> defaultValue = std::nullopt);
std::optional<ui::Axis> getAxis(const Control& control, std::string_view name,
                                std::optional<ui::Axis> defaultValue = std::nullopt);
std::optional<ui::Orientation> parseOrientation(const Value& value,
                                                std::optional<ui::Orientation> defaultValue = std::nullopt);
std::optional<ui::Orientation> getOrientation(const Control& control, std::string_view name = "orientation",
                                              std::optional<ui::Orientation> defaultValue = std::nullopt);
std::optional<ui::Brightness> parseBrightness(const Value& value,
                                              std::optional<ui::Brightness> defaultValue = std::nullopt);
std::optional<ui::Brightness> getBrightness(const Control& control, std::string_view name = "brightness",
                                            std::optional<ui::Brightness> defaultValue = std::nullopt);

}  // namespace tundel
