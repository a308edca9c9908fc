// WindowController: the few window operations controls ask of the window
// they are drawn in (moving it with the pointer, maximising). The client's
// window answers by default; WindowControllerScope puts another one (a
// test's fake) in place for the widgets below it.
#pragma once

#include "ui/framework/inherited_widget.h"

namespace tundel {

class WindowController {
 public:
  virtual ~WindowController() = default;
  // The platform moves the window with the pointer until it is released.
  virtual void startDragging() = 0;
  virtual bool isMaximized() const = 0;
  virtual void maximize() = 0;
  virtual void unmaximize() = 0;

  // The scope's controller above `context`, else the one of the client's window.
  static WindowController& of(ui::BuildContext& context);
};

class WindowControllerScope final : public ui::InheritedWidget {
 public:
  struct Props {
    // Not owned; must outlive the scope.
    WindowController* controller = nullptr;
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit WindowControllerScope(Props p) : ui::InheritedWidget(p.key), props(std::move(p)) {}
  const ui::WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const ui::InheritedWidget& old) const override {
    return static_cast<const WindowControllerScope&>(old).props.controller != props.controller;
  }
  const Props props;
};

}  // namespace tundel
