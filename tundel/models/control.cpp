/*
 * Builds Control nodes from decoded wire maps, reads their properties and carries notifications,
 * updates and events. fromMap stores the control in the session's index first. It then turns
 * nested maps holding "_c" into child controls, with this control as their owner. Typed readers
 * see a component as its "_b". notify climbs through controls marked notifyParent and ends at the
 * first one that is not marked. Updates and events go through the session while it lives; once it
 * is gone they are dropped. Destruction and the upward walks are loops, so a deep tree costs no
 * stack.
 */
#include "tundel/models/control.h"

#include "tundel/models/control_session.h"
#include "tundel/models/control_tree_p.h"
#include "tundel/models/deep_equality.h"
#include "tundel/models/invoke_method_registry_p.h"
#include "tundel/protocol/protocol_limits.h"
#include "ui/foundation/debug_print.h"

#include <algorithm>

namespace tundel {

namespace {

// Process-wide counter: a listener id is never reused, even across controls, and 0 is never handed
// out.
ListenerId nextListenerId = 1;

bool isControlValue(const Value& value) { return value.isControl(); }

// nullopt when the value needs no change, so untouched payloads stay shared.
std::optional<Value> transformIfNeeded(const Value& value, ControlSession& session, const ControlRef& owner) {
  // A map with "_c" describes a control and becomes a Control owned by the returned Value; any
  // other map is searched for nested controls.
  if (const ValueMap* map = value.asMap()) {
    if (map->contains("_c")) return Value(Control::fromMap(*map, session, owner));
    std::optional<ValueMap> copy;
    size_t index = 0;
    for (const auto& [key, item] : *map) {
      auto changed = transformIfNeeded(item, session, owner);
      // The copy starts at the first changed item, taking the untouched items before it. For {a,
      // b, c} with only b changed, a is copied here, then b's new value and c are appended below.
      if (changed && !copy) {
        copy.emplace();
        copy->reserve(map->size());
        auto it = map->begin();
        for (size_t i = 0; i < index; ++i, ++it) copy->append(it->first, it->second);
      }
      if (copy) copy->append(key, changed ? std::move(*changed) : item);
      ++index;
    }
    if (copy) return Value(std::move(*copy));
    // No item changed, so the caller keeps the original map.
    return std::nullopt;
  }
  if (const ValueList* list = value.asList()) {
    std::optional<ValueList> copy;
    for (size_t i = 0; i < list->size(); ++i) {
      auto changed = transformIfNeeded((*list)[i], session, owner);
      if (changed && !copy) {
        copy.emplace();
        copy->reserve(list->size());
        // Same lazy copy as for maps: with items [x, y, z] and y changed, x is copied here before
        // y's new value is pushed.
        copy->insert(copy->end(), list->begin(), list->begin() + static_cast<ptrdiff_t>(i));
      }
      if (copy) copy->push_back(changed ? std::move(*changed) : (*list)[i]);
    }
    if (copy) return Value(std::move(*copy));
  }
  // Scalars, and lists with no control inside, need no change.
  return std::nullopt;
}

}  // namespace

namespace detail {

Value transformValue(const Value& value, ControlSession& session, const ControlRef& owner) {
  auto changed = transformIfNeeded(value, session, owner);
  // The original value is returned when nothing changed, so its payload stays shared.
  return changed ? std::move(*changed) : value;
}

std::string controlLabel(const Control& control) {
  return control.type() + "(" + std::to_string(control.id()) + ")";
}

}  // namespace detail

// --- Construction ---

Control::Control(Private, int64_t id, std::string type, ControlSession& session, const ControlRef& parent)
    : id_(id), type_(std::move(type)), parent_(parent), session_(session.anchor()) {}

namespace {
// The properties of controls being released, while an outer release runs.
thread_local std::vector<ValueMap>* pendingReleases = nullptr;
}  // namespace

// The release hook runs before any property is released.
Control::~Control() {
  releaseHook_.fire();
  // Releasing the properties may release the controls they hold, and theirs
  // in turn; the outermost release takes them from a work list, so a deep
  // tree costs no stack.
  if (properties_.empty()) return;
  // A release nested inside an outer one only hands its properties to the outer loop, so recursion
  // stops one level down.
  if (pendingReleases) {
    pendingReleases->push_back(std::move(properties_));
    return;
  }
  std::vector<ValueMap> work;
  work.push_back(std::move(properties_));
  pendingReleases = &work;
  while (!work.empty()) {
    // `released` is destroyed at the end of each pass, which may push more maps onto `work`
    // through pendingReleases. The loop runs until no map is left.
    ValueMap released = std::move(work.back());
    work.pop_back();
  }
  // Cleared, so the next unrelated release starts its own loop.
  pendingReleases = nullptr;
}

ControlRef Control::fromMap(const ValueMap& map, ControlSession& session, const ControlRef& parent) {
  // 1. Type and id; nothing is stored for a map that fails here.
  const Value* type = map.find("_c");
  if (!type) throw ControlError("Missing _c field in data: " + Value(map).debugString());
  if (!type->isString()) throw ControlError("Invalid _c field in data: " + Value(map).debugString());
  const Value* id = map.find("_i");
  if (!id || !id->isInt()) throw ControlError("Invalid _i field in data: " + Value(map).debugString());

  // 2. The control goes into the index before its children.
  auto control = std::make_shared<Control>(Private{}, *id->asInt(), *type->asString(), session, parent);
  // Stored before its properties are transformed, so the index holds each control before any of
  // its children.
  session.controlsIndex().set(control->id_, control);

  // 3. Properties in wire order, nested controls held by this one.
  control->properties_.reserve(map.size() >= 2 ? map.size() - 2 : map.size());
  for (const auto& [key, value] : map) {
    if (key == "_i" || key == "_c") continue;
    control->properties_.set(key, detail::transformValue(value, session, control));
  }
  // Components always forward notify() to their holder.
  if (control->isComponent()) control->notifyParent_ = true;
  return control;
}

const std::vector<std::string>& Control::parentNotifyingProperties() {
  static const std::vector<std::string> names{"visible"};
  return names;
}

// --- Conversion ---

ValueMap Control::toMap() const {
  ValueMap out;
  out.reserve(properties_.size());
  for (const auto& [key, value] : properties_) {
    // Null properties are left out of the plain form.
    if (value.isNull()) continue;
    if (auto control = value.asControl()) {
      out.append(key, (*control)->toMap());
    } else if (auto list = value.asList(); list && std::any_of(list->begin(), list->end(), isControlValue)) {
      // Any item may be a control, not only the first: none stays live.
      ValueList items;
      items.reserve(list->size());
      for (const Value& item : *list) {
        if (auto c = item.asControl()) items.emplace_back((*c)->toMap());
        else items.push_back(item);
      }
      out.append(key, std::move(items));
    } else {
      out.append(key, value);
    }
  }
  return out;
}

std::string Control::toString() const { return Value(toMap()).debugString(); }

// --- Typed reading ---

const Value* Control::readable(std::string_view name) const {
  // A property holding a component reads as that component's "_b", one level deep.
  const Value* value = properties_.find(name);
  if (value) {
    if (auto control = value->asControl(); control && (*control)->isComponent())
      return (*control)->properties_.find("_b");
  }
  return value;
}

void Control::throwTypeError(std::string_view name, const char* expected, const Value& value) const {
  throw ControlTypeError(label() + "." + std::string(name) + ": expected " + expected + ", got " + value.typeName() +
                         " " + value.debugString());
}

std::string Control::label() const { return detail::controlLabel(*this); }

ControlRef Control::unwrapComponent(const Value& value) {
  const Value* current = &value;
  // The depth bound stops a component chain that loops back on itself.
  for (int depth = 0; depth < 1024; ++depth) {
    auto control = current->asControl();
    if (!control) return nullptr;
    if (!(*control)->isComponent()) return *control;
    current = &(*control)->properties_["_b"];
  }
  return nullptr;
}

ControlRef Control::child(std::string_view name, bool visibleOnly) const {
  const Value* value = properties_.find(name);
  if (!value) return nullptr;
  // Unlike children(), this reads the raw property and lets unwrapComponent follow every component
  // level.
  ControlRef control = unwrapComponent(*value);
  if (!control || (visibleOnly && !control->visible())) return nullptr;
  return control;
}

std::vector<ControlRef> Control::children(std::string_view name, bool visibleOnly) const {
  std::vector<ControlRef> out;
  const Value* value = readable(name);
  if (!value || value->isNull()) return out;
  auto take = [&](const Value& item) {
    ControlRef control = unwrapComponent(item);
    if (control && (!visibleOnly || control->visible())) out.push_back(std::move(control));
  };
  if (const ValueList* list = value->asList()) {
    out.reserve(list->size());
    for (const Value& item : *list) take(item);
  } else {
    take(*value);
  }
  return out;
}

// Both walk up iteratively: a deep tree must not cost stack.
bool Control::disabled() const {
  // Keeps the ancestor currently being read alive; parent() returns a fresh shared pointer, and
  // the raw pointer `c` alone would not keep it alive.
  ControlRef holder;
  for (const Control* c = this; c; c = holder.get()) {
    if (c->properties_["disabled"].toBool(false)) return true;
    holder = c->parent();
  }
  return false;
}

std::optional<bool> Control::adaptive() const {
  ControlRef holder;
  for (const Control* c = this; c; c = holder.get()) {
    // The nearest non-null value decides, even when it is false. A non-bool there throws
    // ControlTypeError through get<bool>.
    if (const Value* v = c->properties_.find("adaptive"); v && !v->isNull()) return c->get<bool>("adaptive");
    holder = c->parent();
  }
  return std::nullopt;
}

ControlRef Control::parent() const {
  ControlRef p = parent_.lock();
  while (p && p->isComponent()) p = p->parent_.lock();
  return p;
}

size_t Control::depth() const {
  size_t depth = 1;
  // Counts every holder, components included. For example, root → component → this gives 3. The
  // bound stops the walk at maxControlDepth + 1.
  for (ControlRef p = parent_.lock(); p && depth <= ProtocolLimits::maxControlDepth; p = p->parent_.lock()) ++depth;
  return depth;
}

ControlSession* Control::backendIfAlive() const {
  auto anchor = session_.lock();
  // The session is reached through a weak anchor: once the anchor has expired, the session is
  // treated as gone.
  return anchor ? *anchor : nullptr;
}

ControlSession& Control::backend() const {
  if (ControlSession* session = backendIfAlive()) return *session;
  throw ControlError(label() + ": the session is gone");
}

const ValueMap* Control::internals() const { return properties_["_internals"].asMap(); }

bool Control::hasEventHandler(std::string_view name) const {
  // "click" and "on_click" both look up "on_click".
  std::string key = name.starts_with("on_") ? std::string(name) : "on_" + std::string(name);
  // Read leniently: events are sent from Qt handlers, where a thrown type
  // error would end the process. Only a true subscribes.
  const Value* value = readable(key);
  const bool* subscribed = value ? value->asBool() : nullptr;
  // A missing value, a non-bool value or false all mean not subscribed.
  return subscribed && *subscribed;
}

// --- Notification ---

void Control::notify() {
  // Up through the controls that pass their notifications on, without
  // recursion.
  Control* target = this;
  ControlRef holder;
  for (;;) {
    ui::debugPrint("Notify " + target->label());
    // A control that does not forward receives the notification itself.
    if (!target->notifyParent_) break;
    holder = target->parent_.lock();
    // If a forwarding control's holder has been released, the notification is dropped and no
    // listeners run.
    if (!holder) return;
    target = holder.get();
  }
  target->notifyListeners();
}

void Control::notifyListeners() {
  if (listeners_.empty()) return;
  // A listener may drop the last reference to this control or change the
  // listener list; hold the control and walk a snapshot.
  ControlRef self = weak_from_this().lock();
  std::vector<Listener> snapshot = listeners_;
  for (const Listener& listener : snapshot) {
    // Each listener is looked up again by id before it is called, so one removed by an earlier
    // callback is skipped. One added during the loop is not in the snapshot and is not called this
    // time.
    auto registered = std::find_if(listeners_.begin(), listeners_.end(),
                                   [&](const Listener& l) { return l.id == listener.id; });
    if (registered != listeners_.end()) listener.callback();
  }
}

void Control::notifyParentIfPropertyChanged(std::string_view name) {
  const auto& names = parentNotifyingProperties();
  // Only the names listed in parentNotifyingProperties reach the parent; any other name returns
  // here.
  if (std::find(names.begin(), names.end(), name) == names.end()) return;
  ui::debugPrint("notifyParentIfPropertyChanged: " + label() + "." + std::string(name));
  if (ControlRef p = parent_.lock()) p->notify();
}

ListenerId Control::addListener(ControlListener listener) {
  const ListenerId id = nextListenerId++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void Control::removeListener(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; });
  if (it != listeners_.end()) listeners_.erase(it);
}

// --- Changes and events through the session ---
// A widget may outlive the session during teardown; what it sends then has
// nobody to go to and is dropped rather than thrown from a UI callback.

void Control::updateProperties(const ValueMap& props, bool notify, bool python) {
  if (ControlSession* session = backendIfAlive()) session->updateControl(id_, props, notify, python);
  else ui::debugPrint(label() + ": no session, dropped an update");
}

void Control::triggerEvent(const std::string& name, const Value& data) {
  // Only a stored true subscribes; this reads the raw property, not through readable().
  if (properties_["on_" + name] != Value(true)) return;
  ui::debugPrint([&] { return label() + ".on_" + name + "(" + data.debugString() + ")"; });
  triggerEventWithoutSubscribers(name, data);
}

void Control::triggerEventWithoutSubscribers(const std::string& name, const Value& data) {
  if (ControlSession* session = backendIfAlive()) session->sendControlEvent(id_, name, data);
  else ui::debugPrint(label() + ": no session, dropped event " + name);
}

// --- Equality ---

bool operator==(const Control& a, const Control& b) {
  if (&a == &b) return true;
  // The size check first lets the loop below step through both maps in lockstep without running
  // past the end of `a`.
  if (a.id_ != b.id_ || a.type_ != b.type_ || a.properties_.size() != b.properties_.size()) return false;
  auto ia = a.properties_.begin();
  for (auto ib = b.properties_.begin(); ib != b.properties_.end(); ++ia, ++ib) {
    // Keys are paired by position, so the same properties in a different order compare unequal.
    if (ia->first != ib->first || !deepEquals(ia->second, ib->second)) return false;
  }
  return true;
}

size_t Control::hash() const {
  size_t h = std::hash<int64_t>()(id_);
  h = h * 31 + std::hash<std::string>()(type_);
  // The hash is order-dependent too, in line with operator==. Each entry mixes its key hash with
  // deepHash of its value before the running total is multiplied by 31.
  for (const auto& [key, value] : properties_) h = h * 31 + (std::hash<std::string>()(key) ^ deepHash(value));
  return h;
}

}  // namespace tundel
