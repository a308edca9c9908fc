// WindowState: what the session reports to the backend about the native
// window (on every page resize and window event), and WindowStateSource,
// where it reads it. Until the window service exists the source is a fixed
// state, so the session runs without a screen. Read next: tundel_backend.h.
#pragma once

#include "tundel/protocol/value.h"

#include <QCoroTask>

#include <string>

namespace tundel {

struct WindowState {
  bool maximized = false;
  bool minimized = false;
  bool fullScreen = false;
  bool alwaysOnTop = false;
  bool focused = true;
  bool visible = true;
  bool minimizable = true;
  bool maximizable = true;
  bool resizable = true;
  bool preventClose = false;
  bool skipTaskBar = false;
  double width = 0, height = 0;
  double top = 0, left = 0;
  double opacity = 1;

  // The reported keys, in the order the backend reads them.
  ValueMap toMap() const;
  std::string toString() const { return Value(toMap()).debugString(); }
  bool operator==(const WindowState&) const = default;
};

class WindowStateSource {
 public:
  virtual ~WindowStateSource() = default;
  // Reads the current state of the window.
  virtual QCoro::Task<WindowState> windowState() = 0;
};

// Always answers the state it was given; `setState` changes it.
class FixedWindowStateSource final : public WindowStateSource {
 public:
  explicit FixedWindowStateSource(WindowState state = {}) : state_(state) {}
  QCoro::Task<WindowState> windowState() override;
  void setState(const WindowState& state) { state_ = state; }

 private:
  WindowState state_;
};

}  // namespace tundel
