// The handlers a clickable button control gives its toolkit button: a press
// runs the client actions and then sends "click", a long press sends
// "long_press", hovering sends "hover" with true on enter. A disabled
// control (or one under a disabled ancestor) gets none of them, so the
// toolkit shows it disabled and nothing is sent.
#pragma once

#include "tundel/models/control.h"

#include <functional>

namespace tundel {

struct ButtonHandlers {
  std::function<void()> onPressed;
  std::function<void()> onLongPress;
  std::function<void(bool)> onHover;
};

// Every handler, or none when `control` is disabled. The handlers hold the
// control weakly.
ButtonHandlers buttonHandlers(const ControlRef& control);

// What a press does: client actions first, then "click".
void clickControl(Control& control);

}  // namespace tundel
