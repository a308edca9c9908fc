// Method invocation: a call runs every registered handler in turn; a call
// that arrives before any handler waits (bounded by its time-out) for the
// first one. The call holds the control only weakly across suspensions.
#include "tundel/models/control.h"

#include "tundel/models/control_tree_p.h"
#include "tundel/models/invoke_method_registry_p.h"
#include "ui/foundation/debug_print.h"

#include <QCoroSignal>
#include <QCoroTask>

#include <algorithm>
#include <climits>

namespace tundel {

namespace {

ListenerId nextHandlerId = 1;

// QTimer takes an int of milliseconds and QCoro reads -1 as "forever"; a
// time-out from the wire is kept within what the timer can honour.
std::chrono::milliseconds timerSafe(std::chrono::milliseconds timeout) {
  return std::clamp(timeout, std::chrono::milliseconds(0), std::chrono::milliseconds(INT_MAX));
}

}  // namespace

QCoro::Task<Value> Control::runInvocation(std::weak_ptr<Control> weak, std::string label, std::string name,
                                          Value args, std::chrono::milliseconds timeout,
                                          std::shared_ptr<FirstListenerWaiter> waiter) {
  // 1. Before any handler: wait for the first one.
  if (waiter && !waiter->isCompleted()) {
    auto fired = co_await qCoro(waiter.get(), &FirstListenerWaiter::completed, timerSafe(timeout));
    if (!fired) throw InvokeMethodTimeout("Timeout waiting for invoke method listener for " + label + "." + name, timeout);
  }

  // 2. Run a snapshot of the handlers; the control may go while they run.
  std::vector<InvokeMethodHandler> handlers;
  uint64_t version = 0;
  if (ControlRef self = weak.lock(); self && self->invokeRegistry()) {
    for (const auto& entry : self->invokeRegistry()->listeners) handlers.push_back(entry.handler);
    version = self->invokeRegistry()->version;
  }
  if (handlers.empty()) throw ControlError("No invoke method listeners registered.");

  ValueList results;
  results.reserve(handlers.size());
  for (size_t i = 0; i < handlers.size(); ++i) {
    results.push_back(co_await handlers[i](name, args));
    if (i + 1 == handlers.size()) break;
    // The next handler belongs to a widget that may be gone with the control.
    ControlRef self = weak.lock();
    if (!self) throw ControlError(label + " was released during " + name);
    if (self->invokeRegistry()->version != version)
      throw ControlError("Invoke method listeners of " + label + " changed during " + name);
  }
  if (results.size() == 1) co_return std::move(results.front());
  co_return Value(std::move(results));
}

ListenerId Control::addInvokeMethodListener(InvokeMethodHandler handler) {
  if (!invoke_) invoke_ = std::make_unique<InvokeMethodRegistry>();
  const ListenerId id = nextHandlerId++;
  invoke_->listeners.push_back({id, std::move(handler)});
  ++invoke_->version;
  if (auto waiter = std::move(invoke_->waiter)) waiter->complete();
  return id;
}

bool Control::hasInvokeMethodListeners() const { return invoke_ && !invoke_->listeners.empty(); }

void Control::removeInvokeMethodListener(ListenerId id) {
  if (!invoke_) return;
  auto& list = invoke_->listeners;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == id; });
  if (it == list.end()) return;
  list.erase(it);
  ++invoke_->version;
}

QCoro::Task<Value> Control::invokeMethod(std::string name, Value args, std::chrono::milliseconds timeout) {
  ui::debugPrint([&] { return label() + "." + name + "(" + args.debugString() + ")"; });
  std::shared_ptr<FirstListenerWaiter> waiter;
  if (!invoke_ || invoke_->listeners.empty()) {
    if (!invoke_) invoke_ = std::make_unique<InvokeMethodRegistry>();
    if (!invoke_->waiter) invoke_->waiter = std::make_shared<FirstListenerWaiter>();
    waiter = invoke_->waiter;
  }
  return runInvocation(weak_from_this(), label(), std::move(name), std::move(args), timeout, std::move(waiter));
}

}  // namespace tundel
