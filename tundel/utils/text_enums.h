// Decoders of the text enumerations (baseline, overflow, alignment, decoration
// style, capitalisation, affinity), each a name table looked up by parseEnum.
// Read next: enum_table.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/widget_options.h"
#include "ui/rendering/render_box.h"
#include "ui/text/paragraph.h"
#include "ui/text/text_style.h"

namespace tundel {

class Control;
class Value;

// parseX(value, default): the value named by the text, ignoring case; the default for
// null, a non-text or an unknown name. getX(control, property, default) reads the
// property (the usual one by default) and decodes it.
std::optional<ui::TextBaseline> parseTextBaseline(const Value& value,
                                                  std::optional<ui::TextBaseline> defaultValue = std::nullopt);
std::optional<ui::TextOverflow> parseTextOverflow(const Value& value,
                                                  std::optional<ui::TextOverflow> defaultValue = std::nullopt);
std::optional<ui::TextOverflow> getTextOverflow(const Control& control, std::string_view name = "overflow",
                                                std::optional<ui::TextOverflow> defaultValue = std::nullopt);
std::optional<ui::TextAlign> parseTextAlign(const Value& value,
                                            std::optional<ui::TextAlign> defaultValue = std::nullopt);
std::optional<ui::TextAlign> getTextAlign(const Control& control, std::string_view name = "text_align",
                                          std::optional<ui::TextAlign> defaultValue = ui::TextAlign::start);
std::optional<ui::TextDecorationStyle> parseTextDecorationStyle(
    const Value& value, std::optional<ui::TextDecorationStyle> defaultValue = std::nullopt);
std::optional<ui::TextCapitalization> parseTextCapitalization(
    const Value& value, std::optional<ui::TextCapitalization> defaultValue = std::nullopt);
std::optional<ui::TextCapitalization> getTextCapitalization(
    const Control& control, std::string_view name = "capitalization",
    std::optional<ui::TextCapitalization> defaultValue = ui::TextCapitalization::none);
ui::TextAffinity parseTextAffinity(const Value& value, ui::TextAffinity defaultValue = ui::TextAffinity::downstream);

}  // namespace tundel
