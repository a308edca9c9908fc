// WindowDragAreaControl: the "WindowDragArea" control. Dragging its content
// moves the application window; when "maximizable", a double click on it
// maximises or restores the window. Window operations go through
// WindowController (window_controller.h).
#pragma once

#include "tundel/models/control.h"
#include "ui/foundation/geometry.h"
#include "ui/framework/state.h"
#include "ui/scheduler/clock.h"

#include <optional>

namespace tundel {

class WindowDragAreaControl final : public ui::StatefulWidget {
 public:
  WindowDragAreaControl(ControlRef control, ui::Key key)
      : ui::StatefulWidget(std::move(key)), control_(std::move(control)) {}
  const ControlRef& control() const { return control_; }
  std::unique_ptr<ui::StateBase> createState() const override;

 private:
  ControlRef control_;
};

// Two clicks make a double click when the second press comes at most 300 ms
// after the first release and at most 100 logical pixels from it.
class DoubleClickDetector {
 public:
  // Whether this press completes a double click (which is then forgotten).
  bool pointerDown(ui::Duration time, ui::Offset position);
  void pointerUp(ui::Duration time, ui::Offset position) { lastUp_ = Up{time, position}; }
  void pointerCancel() { lastUp_.reset(); }

 private:
  struct Up {
    ui::Duration time;
    ui::Offset position;
  };
  std::optional<Up> lastUp_;
};

}  // namespace tundel
