#include "tundel/controls/window_controller.h"

#include <QGuiApplication>
#include <QWindow>

namespace tundel {
namespace {

// The window with the focus, else the first top-level one: the client has
// one main window, and a drag starts with a press in it.
class QtWindowController final : public WindowController {
 public:
  void startDragging() override {
    if (QWindow* w = window()) w->startSystemMove();
  }
  bool isMaximized() const override {
    QWindow* w = window();
    return w && w->windowStates().testFlag(Qt::WindowMaximized);
  }
  void maximize() override {
    if (QWindow* w = window()) w->showMaximized();
  }
  void unmaximize() override {
    if (QWindow* w = window()) w->showNormal();
  }

 private:
  static QWindow* window() {
    if (QWindow* focused = QGuiApplication::focusWindow()) return focused;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : windows.first();
  }
};

}  // namespace

WindowController& WindowController::of(ui::BuildContext& context) {
  if (const auto* scope = context.getInheritedWidgetOfExactType<WindowControllerScope>();
      scope && scope->props.controller)
    return *scope->props.controller;
  static QtWindowController window;
  return window;
}

}  // namespace tundel
