/*
 * Turns property values into geometry: each parse function reads a map or list Value, and each get
 * function applies it to a control's raw property of that name. Map keys go through parseLength
 * with a fallback of 0, or infinity for the two maximums, while a value of the wrong kind gives
 * the caller's default.
 */
#include "tundel/utils/alignment.h"

#include "tundel/utils/decode_error.h"
#include "tundel/utils/numbers.h"

namespace tundel {

std::optional<ui::Alignment> parseAlignment(const Value& value, std::optional<ui::Alignment> defaultValue) {
  if (!value.isMap()) return defaultValue;
  return ui::Alignment{parseLength(value["x"], 0), parseLength(value["y"], 0)};
}

std::optional<ui::Alignment> getAlignment(const Control& control, std::string_view name,
                                          std::optional<ui::Alignment> defaultValue) {
  return parseAlignment(rawProperty(control, name), defaultValue);
}

std::optional<ui::Offset> parseOffset(const Value& value, std::optional<ui::Offset> defaultValue) {
  // A list is checked before the map case: [3, 4] gives Offset{3, 4}, items after the second are
  // ignored, and [5] throws.
  if (const ValueList* list = value.asList()) {
    if (list->size() < 2) throw DecodeError("Invalid offset: " + value.debugString());
    return ui::Offset{parseLength((*list)[0], 0), parseLength((*list)[1], 0)};
  }
  if (!value.isMap()) return defaultValue;
  return ui::Offset{parseLength(value["x"], 0), parseLength(value["y"], 0)};
}

std::optional<ui::Offset> getOffset(const Control& control, std::string_view name,
                                    std::optional<ui::Offset> defaultValue) {
  return parseOffset(rawProperty(control, name), defaultValue);
}

std::optional<std::vector<ui::Offset>> parseOffsetList(const Value& value) {
  const ValueList* list = value.asList();
  if (!list) return std::nullopt;
  std::vector<ui::Offset> out;
  // An item that is neither a list nor a map gives nothing and is skipped too, so [[1, 2], 7, [3]]
  // yields only Offset{1, 2}.
  for (const Value& item : *list) {
    try {
      if (auto o = parseOffset(item)) out.push_back(*o);
    } catch (const DecodeError&) {
      // a short item is one that does not decode: dropped
    }
  }
  // A list whose items all fail still yields an empty vector, not nothing.
  return out;
}

std::optional<std::vector<ui::Offset>> getOffsetList(const Control& control, std::string_view name) {
  return parseOffsetList(rawProperty(control, name));
}

std::optional<ui::Size> parseSize(const Value& value, std::optional<ui::Size> defaultValue) {
  if (!value.isMap()) return defaultValue;
  return ui::Size{parseLength(value["width"], 0), parseLength(value["height"], 0)};
}

std::optional<ui::Size> getSize(const Control& control, std::string_view name, std::optional<ui::Size> defaultValue) {
  return parseSize(rawProperty(control, name), defaultValue);
}

std::optional<ui::BoxConstraints> parseBoxConstraints(const Value& value,
                                                      std::optional<ui::BoxConstraints> defaultValue) {
  if (!value.isMap()) return defaultValue;
  // A map with only "max_width": 100 gives a width from 0 to 100 and a height from 0 to infinity.
  return ui::BoxConstraints{.minWidth = parseLength(value["min_width"], 0),
                            .maxWidth = parseLength(value["max_width"], ui::kInfinity),
                            .minHeight = parseLength(value["min_height"], 0),
                            .maxHeight = parseLength(value["max_height"], ui::kInfinity)};
}

std::optional<ui::BoxConstraints> getBoxConstraints(const Control& control, std::string_view name,
                                                    std::optional<ui::BoxConstraints> defaultValue) {
  return parseBoxConstraints(rawProperty(control, name), defaultValue);
}

}  // namespace tundel
