// Edge insets from property values: a number (every side) or a map "left",
// "top", "right", "bottom" (0 each); the directional form reads "left" as the
// start side and "right" as the end side. Read next: alignment.h, borders.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/edge_insets.h"

namespace tundel {

class Control;
class Value;

// The default for null and for values of another kind.
std::optional<ui::EdgeInsets> parseEdgeInsets(const Value& value,
                                              std::optional<ui::EdgeInsets> defaultValue = std::nullopt);
inline std::optional<ui::EdgeInsets> parseMargin(const Value& value,
                                                 std::optional<ui::EdgeInsets> defaultValue = std::nullopt) {
  return parseEdgeInsets(value, defaultValue);
}
inline std::optional<ui::EdgeInsets> parsePadding(const Value& value,
                                                  std::optional<ui::EdgeInsets> defaultValue = std::nullopt) {
  return parseEdgeInsets(value, defaultValue);
}
std::optional<ui::EdgeInsetsDirectional> parseEdgeInsetsDirectional(
    const Value& value, std::optional<ui::EdgeInsetsDirectional> defaultValue = std::nullopt);

std::optional<ui::EdgeInsets> getEdgeInsets(const Control& control, std::string_view name,
                                            std::optional<ui::EdgeInsets> defaultValue = std::nullopt);
// Reads "padding" unless told otherwise.
std::optional<ui::EdgeInsetsDirectional> getEdgeInsetsDirectional(
    const Control& control, std::string_view name = "padding",
    std::optional<ui::EdgeInsetsDirectional> defaultValue = std::nullopt);

}  // namespace tundel
