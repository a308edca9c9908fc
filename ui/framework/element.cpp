/*
 * Implements the element lifecycle (mount, update, rebuild, deactivate, activate, unmount) and the
 * reconciliation that decides whether a child element is kept, updated, re-taken through a global
 * key or replaced. Parents call updateChild with each new widget. It keeps the child when the
 * widget is identical or canUpdate holds, and otherwise deactivates the old child and inflates a
 * new one. Deactivated subtrees wait in the BuildOwner's inactive list, from which inflateWidget
 * may re-take an element that its GlobalKey record points at. Inherited look-ups read a map
 * pointer shared with the parent, and dependencies are dropped on deactivate and unmount.
 */
#include "ui/framework/element.h"

#include "ui/foundation/debug_print.h"
#include "ui/framework/build_owner.h"
#include "ui/framework/inherited_widget.h"
#include "ui/framework/notification.h"
#include "ui/framework/render_object_element.h"
#include "ui/framework/state.h"
#include "ui/rendering/render_box.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

namespace ui {

Element::~Element() {
  // An element destroyed while still queued must leave the dirty list, or the next build would
  // dereference it.
  if (owner_) owner_->forget(*this);
}

// ---- lookups

InheritedElement* Element::inheritedElementFor(std::type_index type) const {
  // A null map means no inherited widget is visible from here.
  if (!inherited_) return nullptr;
  auto it = inherited_->find(type);
  return it == inherited_->end() ? nullptr : it->second;
}

const InheritedWidget* Element::dependOnInheritedElement(InheritedElement& ancestor, uint64_t aspects) {
  // Kept unique so that deactivate removes this element from each ancestor once; addDependent
  // still runs on every call, with the aspects of that call.
  if (std::find(dependencies_.begin(), dependencies_.end(), &ancestor) == dependencies_.end())
    dependencies_.push_back(&ancestor);
  ancestor.addDependent(*this, aspects);
  return &static_cast<const InheritedWidget&>(ancestor.widget());
}

void Element::visitAncestors(const std::function<bool(BuildContext&)>& visitor) const {
  for (Element* e = parent_; e; e = e->parent_) {
    if (!visitor(*e)) return;
  }
}

void Element::visitAncestorElements(const std::function<bool(Element&)>& visitor) const {
  for (Element* e = parent_; e; e = e->parent_) {
    if (!visitor(*e)) return;
  }
}

// Descends through the first child at each level until an element owning a render object appears,
// so a component element reports its first such descendant. Before mount there are no children and
// the result is null.
RenderObject* Element::findRenderObject() const {
  const Element* e = this;
  while (e) {
    if (const RenderObjectElement* ro = e->asRenderObjectElement()) return ro->renderObject();
    Element* next = nullptr;
    e->visitChildren([&](Element& c) {
      if (!next) next = &c;
    });
    e = next;
  }
  return nullptr;
}

void Element::dispatchNotification(const Notification& notification) const {
  // The notification starts at this element's parent chain.
  for (Element* e = parent_; e; e = e->parent_) {
    // A final class: the exact type is a cheap test on every ancestor.
    static_assert(std::is_final_v<NotificationListenerElement>);
    // Only the exact final type is matched; a listener returning true stops the bubbling.
    if (typeid(*e) == typeid(NotificationListenerElement)) {
      if (static_cast<NotificationListenerElement*>(e)->onNotification(notification)) return;
    }
  }
}

void Element::markNeedsBuild() {
  // Only active elements are scheduled; calls on initial, inactive or defunct elements do nothing.
  if (lifecycle_ != Lifecycle::active) return;
  // Already dirty: still queue it (it may have been re-activated) and ask
  // for a frame again, in case the first request came too late in a frame.
  dirty_ = true;
  if (owner_) owner_->scheduleBuildFor(*this);
}

// ---- lifecycle

void Element::mount(Element* parent, Slot slot) {
  parent_ = parent;
  slot_ = slot;
  lifecycle_ = Lifecycle::active;
  // A root has depth 1. BuildOwner sorts the dirty list by depth, so parents rebuild before their
  // children.
  depth_ = parent ? parent->depth_ + 1 : 1;
  if (parent) owner_ = parent->owner_;
  // Registering in the key record lets inflateWidget find this element later. A different active
  // holder is only reported, and this element takes the record over anyway.
  if (auto* record = GlobalKey::fromKey(widget_->key()).record()) {
    if (record->element && record->element != this && record->element->isActive())
      debugPrint("duplicate GlobalKey " + widget_->key().toString() + " in the widget tree");
    record->element = this;
  }
  // Shares the parent's map pointer, so look-ups see the same ancestors without copying the map.
  updateInheritance();
}

void Element::update(WidgetRef newWidget) { widget_ = std::move(newWidget); }

void Element::rebuild() {
  if (lifecycle_ != Lifecycle::active || !dirty_) return;
  // Cleared before performRebuild, so that a build which dirties this element again is queued and
  // picked up by the next pass of rebuildDirty.
  dirty_ = false;
  if (owner_) owner_->countRebuild();
  performRebuild();
}

void Element::didChangeDependencies() { markNeedsBuild(); }

void Element::deactivate() {
  for (InheritedElement* dep : dependencies_) dep->removeDependent(*this);
  // Remembered across deactivation so that activate, possibly under a new parent, can report
  // changed dependencies, since the inherited ancestors may now differ.
  hadDependencies_ = hadDependencies_ || !dependencies_.empty();
  dependencies_.clear();
  lifecycle_ = Lifecycle::inactive;
}

void Element::activate() {
  const bool hadDeps = hadDependencies_;
  lifecycle_ = Lifecycle::active;
  dependencies_.clear();
  updateInheritance();
  // rebuildDirty skips inactive elements but still drops them from the list, so a still-dirty
  // element is queued again here.
  if (dirty_ && owner_) owner_->scheduleBuildFor(*this);
  // didChangeDependencies marks the element dirty, so the next build re-reads inherited values
  // from its new position.
  if (hadDeps) didChangeDependencies();
  hadDependencies_ = false;
}

void Element::unmount() {
  // Releases the key record only if it still points here, since another element may have claimed
  // it in the meantime.
  if (auto* record = GlobalKey::fromKey(widget_->key()).record()) {
    if (record->element == this) record->element = nullptr;
  }
  for (InheritedElement* dep : dependencies_) dep->removeDependent(*this);
  dependencies_.clear();
  if (owner_) owner_->forget(*this);
  lifecycle_ = Lifecycle::defunct;
}

void Element::updateInheritance() { inherited_ = parent_ ? parent_->inherited_ : nullptr; }

void Element::updateDepth(int parentDepth) {
  const int expected = parentDepth + 1;
  // Depths only grow here. A subtree that is already deep enough keeps its values and the walk
  // stops early; after a move to a shallower place, children stay deeper than their parents.
  if (depth_ >= expected) return;
  depth_ = expected;
  visitChildren([&](Element& c) { c.updateDepth(expected); });
}

// A component element shares its slot with the child that holds its render object.
void Element::updateSlot(Slot slot) {
  slot_ = slot;
  visitChildren([&](Element& c) { c.updateSlot(slot); });
}

void Element::attachRenderObject(Slot slot) {
  slot_ = slot;
  visitChildren([&](Element& c) { c.attachRenderObject(slot); });
}

void Element::detachRenderObject() {
  visitChildren([](Element& c) { c.detachRenderObject(); });
}

// ---- reconciliation

std::unique_ptr<Element> Element::updateChild(std::unique_ptr<Element> child, const WidgetRef& newWidget, Slot slot) {
  // A null widget removes the child: it is deactivated and the slot becomes empty.
  if (!newWidget) {
    if (child) deactivateChild(std::move(child));
    return nullptr;
  }
  if (child) {
    if (child->widget_ == newWidget) {
      // Same widget object: nothing to rebuild, maybe a move.
      if (!(child->slot_ == slot)) child->updateSlot(slot);
      return child;
    }
    // Same type and key: the element and its state are kept and shown the new widget. For example,
    // a Text with key a replaced by a Text with key b fails canUpdate, so the old element goes
    // inactive and a new one is inflated.
    if (Widget::canUpdate(*child->widget_, *newWidget)) {
      if (!(child->slot_ == slot)) child->updateSlot(slot);
      child->update(newWidget);
      return child;
    }
    deactivateChild(std::move(child));
  }
  return inflateWidget(newWidget, slot);
}

std::unique_ptr<Element> Element::retakeGlobalElement(Element& existing) {
  // Never re-use an ancestor of ourselves: that would make a cycle.
  for (Element* e = this; e; e = e->parent_)
    if (e == &existing) return nullptr;
  // An inactive element is owned by the BuildOwner's inactive list; taking it from there hands
  // ownership here before finalizeTree can unmount it.
  if (existing.lifecycle_ == Lifecycle::inactive && owner_) {
    if (auto owned = owner_->takeInactive(existing)) return owned;
  }
  if (existing.lifecycle_ == Lifecycle::active && existing.parent_) {
    // Still under its old parent, which has not rebuilt yet this frame.
    Element* oldParent = existing.parent_;
    // A component parent surrenders the child and marks itself for rebuild to fill the hole; a
    // parent that does not hold it returns null and nothing is re-taken.
    std::unique_ptr<Element> owned = oldParent->takeChild(existing);
    if (!owned) return nullptr;
    // The render object leaves the old parent before the subtree is deactivated, as in
    // deactivateChild, so that activateWithParent can attach it at the new slot.
    owned->detachRenderObject();
    std::function<void(Element&)> deactivateAll = [&](Element& e) {
      e.deactivate();
      e.visitChildren(deactivateAll);
    };
    deactivateAll(*owned);
    return owned;
  }
  // Initial and defunct elements, and active roots without a parent, are not re-taken;
  // inflateWidget then creates a fresh element.
  return nullptr;
}

std::unique_ptr<Element> Element::inflateWidget(const WidgetRef& widget, Slot slot) {
  if (auto* record = GlobalKey::fromKey(widget->key()).record()) {
    Element* existing = record->element;
    // Only an element of the same owner whose widget canUpdate with the new one is re-taken;
    // otherwise a new element is created, and its mount reports the duplicate key.
    if (existing && existing->owner_ == owner_ && Widget::canUpdate(*existing->widget_, *widget)) {
      if (auto owned = retakeGlobalElement(*existing)) {
        owned->activateWithParent(this, slot);
        // updateChild then applies the new widget, or only the slot when the widget object is
        // identical.
        return updateChild(std::move(owned), widget, slot);
      }
    }
  }
  std::unique_ptr<Element> element = widget->createElement();
  // Widget and owner are set before mount, because mount reads the widget's key and a parentless
  // mount keeps this owner.
  element->widget_ = widget;
  element->owner_ = owner_;
  element->mount(this, slot);
  return element;
}

void Element::activateWithParent(Element* parent, Slot slot) {
  parent_ = parent;
  owner_ = parent->owner_;
  // Depth is taken from the new parent, so the depth ordering of the dirty list stays correct
  // after the move.
  updateDepth(parent->depth_);
  std::function<void(Element&)> activateAll = [&](Element& e) {
    e.activate();
    e.visitChildren(activateAll);
  };
  activateAll(*this);
  // Attached last, once the whole subtree is active again.
  attachRenderObject(slot);
}

void Element::deactivateChild(std::unique_ptr<Element> child) {
  // Cleared first, so that ancestor walks starting in the detached subtree stop at its root.
  child->parent_ = nullptr;
  child->detachRenderObject();
  if (owner_) {
    owner_->addInactive(std::move(child));
  } else {
    // Without an owner there is no inactive list to wait in, so the subtree is unmounted at once.
    BuildOwner::unmountTree(std::move(child));
  }
}

}  // namespace ui

namespace ui {

// The GlobalKey queries that need the element types live here, beside them.
BuildContext* GlobalKey::currentContext() const { return currentElement(); }

StateBase* GlobalKey::currentStateBase() const {
  Element* e = currentElement();
  // Null when the key holds no element or that element is not stateful.
  return e ? e->stateOrNull() : nullptr;
}

RenderBox* GlobalKey::currentRenderBox() const {
  Element* e = currentElement();
  // Null when the key holds no element or no render box is found below it.
  return e ? e->findRenderBox() : nullptr;
}

}  // namespace ui
