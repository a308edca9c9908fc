/*
 * Makes the press, long-press and hover callbacks for a button control, each sending its event to
 * the control if the control still exists.
 */
#include "tundel/controls/button_handlers.h"

#include "tundel/controls/client_actions.h"

namespace tundel {

void clickControl(Control& control) {
  runControlActions(control);
  control.triggerEvent("click");
}

ButtonHandlers buttonHandlers(const ControlRef& control) {
  // Returning an empty struct leaves all three handlers as empty functions.
  if (control->disabled()) return {};
  // The handlers hold the control weakly, so they keep no removed control alive, and a press after
  // its removal does nothing.
  std::weak_ptr<Control> weak = control;
  return {
      .onPressed =
          [weak] {
            if (ControlRef c = weak.lock()) clickControl(*c);
          },
      .onLongPress =
          [weak] {
            if (ControlRef c = weak.lock()) c->triggerEvent("long_press");
          },
      .onHover =
          [weak](bool hovered) {
            if (ControlRef c = weak.lock()) c->triggerEvent("hover", hovered);
          },
  };
}

}  // namespace tundel
