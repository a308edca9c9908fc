/*
 * Decodes edge insets. sides() turns a number or a map into left, top, right and bottom values.
 * The absolute and the directional builders share it, and the getters feed it a control's raw
 * property.
 */
#include "tundel/utils/edge_insets.h"

#include <array>

#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// left, top, right, bottom, or nothing for a value of another kind.
std::optional<std::array<double, 4>> sides(const Value& value) {
  if (value.isNumber()) {
    // A single number applies to every side: 8 gives 8, 8, 8, 8.
    const double all = parseLength(value, 0.0);
    return std::array<double, 4>{all, all, all, all};
  }
  if (!value.isMap()) return std::nullopt;
  // Missing keys count as 0, so {"top": 4} gives 0, 4, 0, 0.
  return std::array<double, 4>{parseLength(value["left"], 0.0), parseLength(value["top"], 0.0),
                               parseLength(value["right"], 0.0), parseLength(value["bottom"], 0.0)};
}

}  // namespace

std::optional<ui::EdgeInsets> parseEdgeInsets(const Value& value, std::optional<ui::EdgeInsets> defaultValue) {
  auto s = sides(value);
  if (!s) return defaultValue;
  return ui::EdgeInsets::fromLTRB((*s)[0], (*s)[1], (*s)[2], (*s)[3]);
}

std::optional<ui::EdgeInsetsDirectional> parseEdgeInsetsDirectional(
    const Value& value, std::optional<ui::EdgeInsetsDirectional> defaultValue) {
  auto s = sides(value);
  if (!s) return defaultValue;
  // left becomes start and right becomes end.
  return ui::EdgeInsetsDirectional{.start = (*s)[0], .top = (*s)[1], .end = (*s)[2], .bottom = (*s)[3]};
}

std::optional<ui::EdgeInsets> getEdgeInsets(const Control& control, std::string_view name,
                                            std::optional<ui::EdgeInsets> defaultValue) {
  return parseEdgeInsets(rawProperty(control, name), defaultValue);
}

std::optional<ui::EdgeInsetsDirectional> getEdgeInsetsDirectional(
    const Control& control, std::string_view name, std::optional<ui::EdgeInsetsDirectional> defaultValue) {
  return parseEdgeInsetsDirectional(rawProperty(control, name), defaultValue);
}

}  // namespace tundel
