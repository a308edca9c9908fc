/*
 * Converts system cursors to and from their camelCase names through one table indexed by the
 * enum's value.
 */
#include "ui/input/mouse_cursor.h"

#include "ui/foundation/names.h"

#include <array>

namespace ui {

namespace {

// The order must match the SystemMouseCursor declaration, since a cursor's integer value indexes
// this table.
constexpr std::array<std::string_view, kSystemMouseCursorCount> kNames = {
    "none",
    "basic",
    "click",
    "forbidden",
    "wait",
    "progress",
    "contextMenu",
    "help",
    "text",
    "verticalText",
    "cell",
    "precise",
    "move",
    "grab",
    "grabbing",
    "noDrop",
    "alias",
    "copy",
    "disappearing",
    "allScroll",
    "resizeLeftRight",
    "resizeUpDown",
    "resizeUpLeftDownRight",
    "resizeUpRightDownLeft",
    "resizeUp",
    "resizeDown",
    "resizeLeft",
    "resizeRight",
    "resizeUpLeft",
    "resizeUpRight",
    "resizeDownLeft",
    "resizeDownRight",
    "resizeColumn",
    "resizeRow",
    "zoomIn",
    "zoomOut",
};

}  // namespace

std::string_view systemMouseCursorName(SystemMouseCursor cursor) {
  const int i = int(cursor);
  // A value outside the enum's range gives an empty view.
  return i >= 0 && i < kSystemMouseCursorCount ? kNames[i] : std::string_view{};
}

std::optional<SystemMouseCursor> systemMouseCursorByName(std::string_view name) {
  // A linear scan that ignores letter case, so 'RESIZEUP' finds resizeUp.
  for (int i = 0; i < kSystemMouseCursorCount; ++i) {
    if (namesEqualIgnoringCase(kNames[i], name)) return SystemMouseCursor(i);
  }
  return std::nullopt;
}

}  // namespace ui
