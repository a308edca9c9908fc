// Mouse cursors by name ("click", "resizeUpDown"... in any letter case);
// an unknown name or null gives nothing, leaving the widget's own cursor.
// Read next: ui/input/mouse_cursor.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/input/mouse_cursor.h"

namespace tundel {

class Control;
class Value;

std::optional<ui::MouseCursor> parseMouseCursor(const Value& value);
// Reads "mouse_cursor" unless told otherwise.
std::optional<ui::MouseCursor> getMouseCursor(const Control& control, std::string_view name = "mouse_cursor");

}  // namespace tundel
