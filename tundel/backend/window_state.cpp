/*
 * Turns a window state into the map sent to the backend, and lets the fixed source's task return a
 * copy of its stored state.
 */
#include "tundel/backend/window_state.h"

namespace tundel {

ValueMap WindowState::toMap() const {
  // Only eleven fields are sent: minimizable, maximizable, resizable, preventClose and skipTaskBar
  // stay out.
  return ValueMap{{"maximized", maximized}, {"minimized", minimized}, {"full_screen", fullScreen},
                  {"always_on_top", alwaysOnTop}, {"focused", focused}, {"visible", visible},
                  {"width", width}, {"height", height}, {"top", top}, {"left", left}, {"opacity", opacity}};
}

QCoro::Task<WindowState> FixedWindowStateSource::windowState() { co_return state_; }

}  // namespace tundel
