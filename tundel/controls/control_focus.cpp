/*
 * Ties a focus node to a control. A node listener turns focus changes into "focus" and "blur"
 * events, and an optional method listener lets the control's "focus" method request focus. The
 * destructor removes both listeners because each lambda captures this.
 */
#include "tundel/controls/control_focus.h"

#include "ui/foundation/debug_print.h"

#include <QCoroTask>

#include <stdexcept>

namespace tundel {
namespace {

// "focus" is the only method; it finishes at once, so the node it names
// cannot go away under it.
QCoro::Task<Value> focusMethod(ui::FocusNode* node, std::string prefix, std::string name, Value args) {
  ui::debugPrint(prefix + "." + name + "(" + args.debugString() + ")");
  if (name != "focus") throw std::runtime_error("Unknown " + prefix + " method: " + name);
  node->requestFocus();
  co_return Value();
}

}  // namespace

ControlFocus::ControlFocus(ControlRef control, std::optional<std::string> methodPrefix)
    : control_(std::move(control)) {
  focusListener_ = node_.addListener([this] { focusChanged(); });
  if (methodPrefix) {
    methodListener_ = control_->addInvokeMethodListener(
        [this, prefix = *methodPrefix](std::string name, Value args) {
          return focusMethod(&node_, prefix, std::move(name), std::move(args));
        });
  }
}

ControlFocus::~ControlFocus() {
  if (methodListener_) control_->removeInvokeMethodListener(methodListener_);
  node_.removeListener(focusListener_);
}

void ControlFocus::focusChanged() {
  const bool focused = node_.hasFocus();
  // The node may notify without a change in focus, so only real transitions send an event.
  if (focused == hadFocus_) return;
  hadFocus_ = focused;
  control_->triggerEvent(focused ? "focus" : "blur");
}

}  // namespace tundel
