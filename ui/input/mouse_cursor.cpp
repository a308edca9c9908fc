#include "ui/input/mouse_cursor.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ui {

namespace {

constexpr std::array<std::string_view, kSystemMouseCursorCount> kNames = {
    "none",          "basic",           "click",           "forbidden",    "wait",
    "progress",      "contextMenu",     "help",            "text",         "verticalText",
    "cell",          "precise",         "move",            "grab",         "grabbing",
    "noDrop",        "alias",           "copy",            "disappearing", "allScroll",
    "resizeLeftRight", "resizeUpDown",  "resizeUpLeftDownRight", "resizeUpRightDownLeft", "resizeUp",
    "resizeDown",    "resizeLeft",      "resizeRight",     "resizeUpLeft", "resizeUpRight",
    "resizeDownLeft", "resizeDownRight", "resizeColumn",   "resizeRow",    "zoomIn",
    "zoomOut",
};

}  // namespace

std::string_view systemMouseCursorName(SystemMouseCursor cursor) {
  const int i = int(cursor);
  return i >= 0 && i < kSystemMouseCursorCount ? kNames[i] : std::string_view{};
}

std::optional<SystemMouseCursor> systemMouseCursorByName(std::string_view name) {
  for (int i = 0; i < kSystemMouseCursorCount; ++i) {
    const std::string_view n = kNames[i];
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return SystemMouseCursor(i);
    }
  }
  return std::nullopt;
}

}  // namespace ui
