// Keeps one invoke-method handler registered with a control while a widget's
// state lives: bind() in initState (again in didUpdateWidget when the
// control changes), released by reset() or the destructor.
#pragma once

#include "tundel/models/control.h"

namespace tundel {

class MethodHandlerBinding {
 public:
  MethodHandlerBinding() = default;
  ~MethodHandlerBinding() { reset(); }
  MethodHandlerBinding(const MethodHandlerBinding&) = delete;
  MethodHandlerBinding& operator=(const MethodHandlerBinding&) = delete;

  // Registers `handler` with `control`, removing the one bound before.
  void bind(const ControlRef& control, InvokeMethodHandler handler) {
    reset();
    control_ = control;
    id_ = control->addInvokeMethodListener(std::move(handler));
  }
  void reset() {
    if (ControlRef c = control_.lock()) c->removeInvokeMethodListener(id_);
    control_.reset();
    id_ = 0;
  }
  bool isBoundTo(const ControlRef& control) const { return control_.lock() == control; }

 private:
  std::weak_ptr<Control> control_;
  ListenerId id_ = 0;
};

}  // namespace tundel
