// Elements: the persistent tree behind the widgets. An element keeps its
// child while new widgets can update it (same type and key), rebuilds only
// when dirty, and is the BuildContext handed to build methods: inherited
// lookups, ancestor queries, notifications and the render box all go through
// it. Next: build_owner.h (dirty list, inactive elements), component_element.h.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/framework/widget.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace ui {

class BuildOwner;
class InheritedElement;
class InheritedWidget;
class Notification;
class RenderObject;
class RenderBox;
class RenderObjectElement;

// Where a child sits in its parent: its index and the element before it
// (multi-child parents order render children by it).
struct Slot {
  int index = 0;
  Element* previous = nullptr;
  bool operator==(const Slot&) const = default;
};

class Element {
 public:
  enum class Lifecycle { initial, active, inactive, defunct };

  Element() = default;
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const Widget& widget() const { return *widget_; }
  const WidgetRef& widgetRef() const { return widget_; }
  Element* parent() const { return parent_; }
  BuildOwner* owner() const { return owner_; }
  int depth() const { return depth_; }
  const Slot& slot() const { return slot_; }
  Lifecycle lifecycle() const { return lifecycle_; }
  bool mounted() const { return lifecycle_ == Lifecycle::active || lifecycle_ == Lifecycle::inactive; }
  bool isActive() const { return lifecycle_ == Lifecycle::active; }
  bool dirty() const { return dirty_; }

  // ---- the BuildContext interface

  // The nearest ancestor inherited widget of type T, registering this element
  // as a dependent: it rebuilds when that widget notifies. Null when absent.
  template <typename T>
  const T* dependOnInheritedWidgetOfExactType() {
    InheritedElement* e = inheritedElementFor(typeid(T));
    return e ? static_cast<const T*>(dependOnInheritedElement(*e)) : nullptr;
  }
  // The same lookup without subscribing.
  template <typename T>
  const T* getInheritedWidgetOfExactType() const {
    InheritedElement* e = inheritedElementFor(typeid(T));
    return e ? static_cast<const T*>(inheritedWidgetOf(*e)) : nullptr;
  }
  InheritedElement* inheritedElementFor(std::type_index type) const;
  const InheritedWidget* dependOnInheritedElement(InheritedElement& ancestor);

  // Walks ancestors nearest first while `visitor` returns true.
  void visitAncestorElements(const std::function<bool(Element&)>& visitor) const;
  // The nearest ancestor widget of exactly type W, or null.
  template <typename W>
  const W* findAncestorWidgetOfExactType() const {
    const W* found = nullptr;
    visitAncestorElements([&](Element& e) {
      if (typeid(e.widget()) == typeid(W)) found = static_cast<const W*>(&e.widget());
      return found == nullptr;
    });
    return found;
  }
  // The nearest ancestor State of type S (or a subclass), or null.
  template <typename S>
  S* findAncestorStateOfType() const {
    S* found = nullptr;
    visitAncestorElements([&](Element& e) {
      found = dynamic_cast<S*>(e.stateOrNull());
      return found == nullptr;
    });
    return found;
  }
  template <typename S>
  S* findRootAncestorStateOfType() const {
    S* found = nullptr;
    visitAncestorElements([&](Element& e) {
      if (auto* s = dynamic_cast<S*>(e.stateOrNull())) found = s;
      return true;
    });
    return found;
  }

  // The nearest render object at or below this element (null before mount).
  RenderObject* findRenderObject() const;
  RenderBox* findRenderBox() const;
  // Size of the render box after layout; empty when there is none yet.
  Size size() const;

  // Sends a notification to ancestors' listeners (see notification.h).
  void dispatchNotification(const Notification& notification) const;

  // Schedules a rebuild of this element in the next frame.
  void markNeedsBuild();

  // ---- framework internals (used by elements, owners and hosts)

  virtual void mount(Element* parent, Slot slot);
  // Shows `newWidget` (canUpdate with the current one) and rebuilds as needed.
  virtual void update(WidgetRef newWidget);
  void rebuild();
  virtual void visitChildren(const std::function<void(Element&)>& visitor) const { (void)visitor; }
  // Gives up ownership of a child being taken elsewhere by a global key.
  virtual std::unique_ptr<Element> takeChild(Element& child) { (void)child; return nullptr; }
  // An inherited widget this element depends on has changed.
  virtual void didChangeDependencies();
  virtual void deactivate();
  virtual void activate();
  virtual void unmount();
  // Moves this element to a new slot (its render object follows).
  virtual void updateSlot(Slot slot);
  virtual void attachRenderObject(Slot slot);
  virtual void detachRenderObject();
  // The state of a StatefulElement, null for other elements.
  virtual StateBase* stateOrNull() const { return nullptr; }
  // Widget-list reconciliation helpers, shared by every parent element.
  std::unique_ptr<Element> updateChild(std::unique_ptr<Element> child, const WidgetRef& newWidget, Slot slot);
  std::unique_ptr<Element> inflateWidget(const WidgetRef& widget, Slot slot);
  void deactivateChild(std::unique_ptr<Element> child);
  // Moves a re-used (previously inactive) element under this parent.
  void activateWithParent(Element* parent, Slot slot);
  void setWidget(WidgetRef w) { widget_ = std::move(w); }

 protected:
  virtual void performRebuild() = 0;
  void setDirty(bool d) { dirty_ = d; }
  void setSlot(Slot s) { slot_ = s; }
  void setOwner(BuildOwner& owner) { owner_ = &owner; }
  static const InheritedWidget* inheritedWidgetOf(const InheritedElement& e);
  std::shared_ptr<const std::unordered_map<std::type_index, InheritedElement*>> inherited_;

 private:
  friend class BuildOwner;
  friend class InheritedElement;
  void updateInheritance();
  void updateDepth(int parentDepth);
  std::unique_ptr<Element> retakeGlobalElement(Element& existing);

  WidgetRef widget_;
  Element* parent_ = nullptr;
  BuildOwner* owner_ = nullptr;
  int depth_ = 0;
  Slot slot_;
  Lifecycle lifecycle_ = Lifecycle::initial;
  bool dirty_ = true;
  bool inDirtyList_ = false;
  bool hadDependencies_ = false;
  std::unordered_set<InheritedElement*> dependencies_;
};

}  // namespace ui
