// Control: one node of the tree the backend describes — id ("_i"), type ("_c")
// and ordered properties — with non-owning links to its parent and session,
// change listeners and method-invocation listeners. The value that holds a
// control owns it through shared ownership; build controls with fromMap.
// Read next: control_session.h, control_patch.h (patch format), weak_value_map.h.
#pragma once

#include "tundel/models/control_error.h"
#include "tundel/models/weak_value_map.h"
#include "tundel/protocol/value.h"

#include <QCoroFwd>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tundel {

class ControlSession;
class FirstListenerWaiter;
struct InvokeMethodRegistry;
struct PatchTarget;

using ControlRef = std::shared_ptr<Control>;
using ControlListener = std::function<void()>;
// Handles a method call on the control; the result (or thrown error) is the
// call's answer.
using InvokeMethodHandler = std::function<QCoro::Task<Value>(std::string name, Value args)>;
// Identifies a registered listener for removal.
using ListenerId = uint64_t;

class Control final : public std::enable_shared_from_this<Control> {
  struct Private {
    explicit Private() = default;
  };

 public:
  // The component type: transparent to readers, which see its "_b" control.
  static constexpr std::string_view kComponentType = "C";

  // Builds a control and its whole subtree from a decoded wire map, storing
  // every control built in the session's index (each before its children).
  // Throws ControlError "Missing _c field in data: <map>" when the map has no
  // "_c" (nothing is stored then), and ControlError when "_c" is not a string
  // or "_i" not an integer.
  static ControlRef fromMap(const ValueMap& map, ControlSession& session, const ControlRef& parent = nullptr);

  // Use fromMap; public only for make_shared.
  Control(Private, int64_t id, std::string type, ControlSession& session, const ControlRef& parent);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int64_t id() const { return id_; }
  const std::string& type() const { return type_; }
  bool isComponent() const { return type_ == kComponentType; }
  // Every property but "_i" and "_c", in wire order.
  const ValueMap& properties() const { return properties_; }

  // When true, notify() goes to the parent instead of this control's
  // listeners. Components always have it; a parent widget sets it on the
  // configuration children it renders itself.
  bool notifyParent() const { return notifyParent_; }
  void setNotifyParent(bool value) { notifyParent_ = value; }

  // Top-level properties whose change also notifies the parent.
  static const std::vector<std::string>& parentNotifyingProperties();

  // --- Conversion ---

  // The properties as plain values: nulls left out, nested controls (and
  // the controls among a list's items) turned into their own toMap(). No
  // "_c"/"_i".
  ValueMap toMap() const;
  // The text form of toMap().
  std::string toString() const;

  // --- Typed reading (no side effects) ---

  // The property, or `defaultValue` when absent or null. A component value
  // reads as its "_b". double accepts integers; std::string accepts anything
  // (its text form); other kinds must match or ControlTypeError is thrown.
  // T is one of bool, int64_t, double, std::string, Value.
  template <class T>
  T get(std::string_view name, T defaultValue = T{}) const;

  std::string getString(std::string_view name, std::string defaultValue = {}) const {
    return get<std::string>(name, std::move(defaultValue));
  }
  bool getBool(std::string_view name, bool defaultValue = false) const { return get<bool>(name, defaultValue); }
  int64_t getInt(std::string_view name, int64_t defaultValue = 0) const { return get<int64_t>(name, defaultValue); }
  double getDouble(std::string_view name, double defaultValue = 0) const { return get<double>(name, defaultValue); }

  // The property's control (components unwrapped), if it is one and, when
  // `visibleOnly`, visible.
  ControlRef child(std::string_view name, bool visibleOnly = true) const;
  // The property as a list of controls: null is empty, a single value a list
  // of one; components unwrapped, non-controls dropped, and invisible ones
  // dropped when `visibleOnly`. Order is kept.
  std::vector<ControlRef> children(std::string_view name, bool visibleOnly = true) const;
  // Follows "_b" through components; null when the chain ends in a non-control.
  static ControlRef unwrapComponent(const Value& value);

  bool visible() const { return get<bool>("visible", true); }
  // True when this control or any ancestor says "disabled": true.
  bool disabled() const;
  // The nearest non-null "adaptive" of this control and its ancestors.
  std::optional<bool> adaptive() const;
  // The holder of this control, skipping components; null for the root or
  // when the parent has been released.
  ControlRef parent() const;
  // Controls from the root down to this one, components and this one
  // included (a root is 1); counting stops past ProtocolLimits::maxControlDepth.
  size_t depth() const;
  // The session. Throws ControlError when it is gone.
  ControlSession& backend() const;
  // The session, or null when it is gone.
  ControlSession* backendIfAlive() const;
  // The "_internals" map, or null.
  const ValueMap* internals() const;
  // Whether the backend subscribed to the event ("on_" is prefixed unless
  // present): only a true value subscribes; any other value never throws.
  bool hasEventHandler(std::string_view name) const;

  // --- Changing the tree ---

  // Merges `props` (wire values) into the control; returns whether anything
  // changed. Changed controls are notified when `shouldNotify`; a top-level
  // "visible" change always notifies the parent.
  bool update(const ValueMap& props, bool shouldNotify);
  // Records a change made on the client: through the session's updateControl.
  // Dropped when the session is gone, as are events.
  void updateProperties(const ValueMap& props, bool notify = false, bool python = true);
  // Applies one patch [tree index, operation...]. Throws PatchError on a bad
  // patch; operations before the failing one stay applied and notified.
  void applyPatch(const Value& patch);
  // Writes "Notify <type>(<id>)", then notifies the parent (notifyParent) or
  // this control's listeners.
  void notify();
  // Notifies the parent when `name` is a parent-notifying property.
  void notifyParentIfPropertyChanged(std::string_view name);

  // Change listeners, called by notify() in registration order. A listener
  // removed during a notification is not called by it.
  ListenerId addListener(ControlListener listener);
  void removeListener(ListenerId id);
  bool hasListeners() const { return !listeners_.empty(); }

  // --- Events ---

  // Sends the event only when "on_<name>" is true.
  void triggerEvent(const std::string& name, const Value& data = {});
  // Sends the event for this control's id unconditionally.
  void triggerEventWithoutSubscribers(const std::string& name, const Value& data = {});

  // --- Method invocation ---

  // Appends the handler and releases calls waiting for a first listener.
  ListenerId addInvokeMethodListener(InvokeMethodHandler handler);
  void removeInvokeMethodListener(ListenerId id);
  bool hasInvokeMethodListeners() const;
  // Calls every handler in order with (name, args): the single result for one
  // handler, the list of results for several. With no handler yet it waits
  // up to `timeout` for one (InvokeMethodTimeout). Never touches the control
  // after it has been released.
  QCoro::Task<Value> invokeMethod(std::string name, Value args, std::chrono::milliseconds timeout);

  // --- Equality ---

  // Same id, same type and deeply equal properties.
  friend bool operator==(const Control& a, const Control& b);
  size_t hash() const;

 private:
  friend class WeakValueMap;
  friend struct PatchApplier;
  friend struct PropertyMerger;
  struct Listener {
    ListenerId id;
    ControlListener callback;
  };

  // The raw property for get<T>: components read as their "_b".
  const Value* readable(std::string_view name) const;
  [[noreturn]] void throwTypeError(std::string_view name, const char* expected, const Value& value) const;
  std::string label() const;
  // Calls this control's listeners (the end of notify()).
  void notifyListeners();
  ControlRef rawParent() const { return parent_.lock(); }
  void setParent(const ControlRef& parent) { parent_ = parent; }
  InvokeMethodRegistry* invokeRegistry() const { return invoke_.get(); }
  static QCoro::Task<Value> runInvocation(std::weak_ptr<Control> weak, std::string label, std::string name,
                                          Value args, std::chrono::milliseconds timeout,
                                          std::shared_ptr<FirstListenerWaiter> waiter);

  int64_t id_;
  bool notifyParent_ = false;
  std::string type_;
  ValueMap properties_;
  std::weak_ptr<Control> parent_;
  std::weak_ptr<ControlSession*> session_;
  std::vector<Listener> listeners_;
  WeakValueMapHook releaseHook_;
  std::unique_ptr<InvokeMethodRegistry> invoke_;
};

template <class T>
T Control::get(std::string_view name, T defaultValue) const {
  const Value* v = readable(name);
  if (!v || v->isNull()) return defaultValue;
  if constexpr (std::is_same_v<T, Value>) {
    return *v;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto b = v->asBool()) return *b;
    throwTypeError(name, "bool", *v);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    if (auto i = v->asInt()) return *i;
    throwTypeError(name, "int", *v);
  } else if constexpr (std::is_same_v<T, double>) {
    if (v->isNumber()) return v->toDouble();
    throwTypeError(name, "double", *v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto s = v->asString()) return *s;
    if (auto c = v->asControl()) return (*c)->toString();
    return v->debugString();
  } else {
    static_assert(std::is_same_v<T, Value>, "get<T>: T must be bool, int64_t, double, std::string or Value");
  }
}

}  // namespace tundel

template <>
struct std::hash<tundel::Control> {
  size_t operator()(const tundel::Control& control) const { return control.hash(); }
};
