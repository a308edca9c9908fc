// Elements: the persistent tree behind the widgets. An element keeps its
// child while new widgets can update it (same type and key), rebuilds only
// when dirty, and implements the BuildContext handed to build methods
// (build_context.h). Next: build_owner.h (dirty list, inactive elements),
// component_element.h.
#pragma once

#include "ui/framework/build_context.h"
#include "ui/framework/forward.h"
#include "ui/framework/widget.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ui {

// Where a child sits in its parent: its index and the element before it
// (multi-child parents order render children by it).
struct Slot {
  int index = 0;
  Element* previous = nullptr;
  bool operator==(const Slot&) const = default;
};

class Element : public BuildContext {
 public:
  enum class Lifecycle { initial, active, inactive, defunct };

  Element() = default;
  virtual ~Element();

  const WidgetRef& widgetRef() const { return widget_; }
  Element* parent() const { return parent_; }
  BuildOwner* owner() const { return owner_; }
  int depth() const { return depth_; }
  const Slot& slot() const { return slot_; }
  Lifecycle lifecycle() const { return lifecycle_; }
  bool isActive() const { return lifecycle_ == Lifecycle::active; }
  bool dirty() const { return dirty_; }

  const Widget& widget() const override { return *widget_; }
  bool mounted() const override { return lifecycle_ == Lifecycle::active || lifecycle_ == Lifecycle::inactive; }
  InheritedElement* inheritedElementFor(std::type_index type) const override;
  const InheritedWidget* dependOnInheritedElement(InheritedElement& ancestor, uint64_t aspects) override;
  void visitAncestors(const std::function<bool(BuildContext&)>& visitor) const override;
  // Walks ancestors nearest first while `visitor` returns true.
  void visitAncestorElements(const std::function<bool(Element&)>& visitor) const;
  // The state of a StatefulElement, null for other elements.
  StateBase* stateOrNull() const override { return nullptr; }
  RenderObject* findRenderObject() const override;
  // This element as one that owns a render object, or null: a cheap type
  // test for the walks that look for the nearest one.
  virtual RenderObjectElement* asRenderObjectElement() { return nullptr; }
  const RenderObjectElement* asRenderObjectElement() const {
    return const_cast<Element*>(this)->asRenderObjectElement();
  }
  void dispatchNotification(const Notification& notification) const override;

  // Schedules a rebuild of this element in the next frame.
  void markNeedsBuild();

  // ---- framework internals (used by elements, owners and hosts)

  virtual void mount(Element* parent, Slot slot);
  // Shows `newWidget` (canUpdate with the current one) and rebuilds as needed.
  virtual void update(WidgetRef newWidget);
  void rebuild();
  virtual void visitChildren(const std::function<void(Element&)>& visitor) const { (void)visitor; }
  // Gives up ownership of a child being taken elsewhere by a global key.
  virtual std::unique_ptr<Element> takeChild(Element& child) {
    (void)child;
    return nullptr;
  }
  // An inherited widget this element depends on has changed.
  virtual void didChangeDependencies();
  virtual void deactivate();
  virtual void activate();
  virtual void unmount();
  // Moves this element to a new slot (its render object follows).
  virtual void updateSlot(Slot slot);
  virtual void attachRenderObject(Slot slot);
  virtual void detachRenderObject();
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
  // Few per element: a vector is a fraction of a hash set's size.
  std::vector<InheritedElement*> dependencies_;
};

}  // namespace ui
