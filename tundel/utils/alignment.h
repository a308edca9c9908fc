// Alignments, offsets, sizes and box constraints from property values.
// Alignment: a map "x", "y" (0 each). Offset: [x, y] or a map "x", "y".
// Size: a map "width", "height". Constraints: "min_width", "min_height" (0),
// "max_width", "max_height" (infinity). Read next: edge_insets.h.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/foundation/alignment.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/geometry.h"

namespace tundel {

class Control;
class Value;

std::optional<ui::Alignment> parseAlignment(const Value& value,
                                            std::optional<ui::Alignment> defaultValue = std::nullopt);
std::optional<ui::Alignment> getAlignment(const Control& control, std::string_view name,
                                          std::optional<ui::Alignment> defaultValue = std::nullopt);

// A list of at least two numbers or a map "x", "y" (0 each); the default for
// null or a value of another kind. Throws DecodeError for a shorter list.
std::optional<ui::Offset> parseOffset(const Value& value, std::optional<ui::Offset> defaultValue = std::nullopt);
std::optional<ui::Offset> getOffset(const Control& control, std::string_view name,
                                    std::optional<ui::Offset> defaultValue = std::nullopt);
// The offsets of a list; items that do not decode are dropped. Nothing for a non-list.
std::optional<std::vector<ui::Offset>> parseOffsetList(const Value& value);
std::optional<std::vector<ui::Offset>> getOffsetList(const Control& control, std::string_view name);

// A map "width", "height" (0 when missing).
std::optional<ui::Size> parseSize(const Value& value, std::optional<ui::Size> defaultValue = std::nullopt);
std::optional<ui::Size> getSize(const Control& control, std::string_view name,
                                std::optional<ui::Size> defaultValue = std::nullopt);

std::optional<ui::BoxConstraints> parseBoxConstraints(const Value& value,
                                                      std::optional<ui::BoxConstraints> defaultValue = std::nullopt);
std::optional<ui::BoxConstraints> getBoxConstraints(const Control& control, std::string_view name,
                                                    std::optional<ui::BoxConstraints> defaultValue = std::nullopt);

}  // namespace tundel
