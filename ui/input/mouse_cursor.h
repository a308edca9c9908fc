// Mouse cursors: the system cursor names every platform knows, and the
// MouseCursor value a mouse region asks for (a system cursor, or defer to
// whatever region lies beneath). Next: qt_cursor.h (the Qt cursors they
// become), mouse_tracker.h (who picks the cursor under the pointer).
#pragma once

#include <optional>
#include <string_view>

namespace ui {

enum class SystemMouseCursor {
  none,  // hides the pointer
  basic,
  click,
  forbidden,
  wait,
  progress,
  contextMenu,
  help,
  text,
  verticalText,
  cell,
  precise,
  move,
  grab,
  grabbing,
  noDrop,
  alias,
  copy,
  disappearing,
  allScroll,
  resizeLeftRight,
  resizeUpDown,
  resizeUpLeftDownRight,
  resizeUpRightDownLeft,
  resizeUp,
  resizeDown,
  resizeLeft,
  resizeRight,
  resizeUpLeft,
  resizeUpRight,
  resizeDownLeft,
  resizeDownRight,
  resizeColumn,
  resizeRow,
  zoomIn,
  zoomOut,
};
inline constexpr int kSystemMouseCursorCount = int(SystemMouseCursor::zoomOut) + 1;

// The camelCase name ("resizeUpLeft").
std::string_view systemMouseCursorName(SystemMouseCursor cursor);
// The cursor whose name equals `name` ignoring letter case; nothing otherwise.
std::optional<SystemMouseCursor> systemMouseCursorByName(std::string_view name);

// What a region wants shown: `defer` lets the next region below decide
// (the bottom-most default is basic); `uncontrolled` leaves the cursor as it
// is (a platform view manages it).
class MouseCursor {
 public:
  enum class Kind { defer, uncontrolled, system };

  constexpr MouseCursor() = default;                                                         // defer
  constexpr MouseCursor(SystemMouseCursor cursor) : kind_(Kind::system), system_(cursor) {}  // NOLINT implicit
  static constexpr MouseCursor defer() { return {}; }
  static constexpr MouseCursor uncontrolled() {
    MouseCursor c;
    c.kind_ = Kind::uncontrolled;
    return c;
  }

  constexpr Kind kind() const { return kind_; }
  constexpr bool isDefer() const { return kind_ == Kind::defer; }
  // Meaningful when kind() is system.
  constexpr SystemMouseCursor system() const { return system_; }

  friend constexpr bool operator==(const MouseCursor& a, const MouseCursor& b) {
    return a.kind_ == b.kind_ && (a.kind_ != Kind::system || a.system_ == b.system_);
  }

 private:
  Kind kind_ = Kind::defer;
  SystemMouseCursor system_ = SystemMouseCursor::basic;
};

}  // namespace ui
