/*
 * Looks up a system mouse cursor by the text of a string value; non-strings and names the lookup
 * rejects give nothing.
 */
#include "tundel/utils/mouse_cursor.h"

#include "tundel/utils/numbers.h"

namespace tundel {

std::optional<ui::MouseCursor> parseMouseCursor(const Value& value) {
  const std::string* name = value.asString();
  if (!name) return std::nullopt;
  if (auto cursor = ui::systemMouseCursorByName(*name)) return ui::MouseCursor(*cursor);
  return std::nullopt;
}

std::optional<ui::MouseCursor> getMouseCursor(const Control& control, std::string_view name) {
  return parseMouseCursor(rawProperty(control, name));
}

}  // namespace tundel
