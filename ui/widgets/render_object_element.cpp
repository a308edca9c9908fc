/*
 * Links the element tree to the render tree. Each RenderObjectElement owns the render object its
 * widget creates. It finds the nearest ancestor RenderObjectElement and asks it to insert, move or
 * remove that object as a render child. A failure while creating or updating swaps in a
 * RenderErrorBox instead of propagating. The single-child and multi-child elements add their own
 * child handling; the multi-child one reconciles a new widget list against the old elements by
 * prefix, suffix and key. ParentDataElement pushes parent data onto the render objects below it.
 */
#include "ui/widgets/render_object_element.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/rendering/render_box.h"
#include "ui/rendering/render_error_box.h"

#include <unordered_map>

namespace ui {

RenderObjectElement::~RenderObjectElement() = default;

void RenderObjectElement::mount(Element* parent, Slot slot) {
  Element::mount(parent, slot);
  // Skips creation when renderObject_ is already set, so this path creates at most one render
  // object per element.
  if (!renderObject_) {
    // A render object that cannot be created becomes an error box, like a
    // throwing build.
    try {
      owned_ = static_cast<const RenderObjectWidget&>(widget()).createRenderObject(*this);
    } catch (...) {
      const std::string message = currentExceptionMessage();
      debugPrint("error creating the render object of " + widget().typeName() + ": " + message);
      owned_ = std::make_unique<RenderErrorBox>(message);
    }
    // renderObject_ is the raw pointer used everywhere else. owned_ keeps the object alive and is
    // replaced only by an error box.
    renderObject_ = owned_.get();
  }
  // Linking happens before any child mounts, because subclasses mount their children after this
  // call. Each child's insert therefore finds this render object already in place.
  attachRenderObject(slot);
  setDirty(false);
}

void RenderObjectElement::update(WidgetRef newWidget) {
  // The base stores the new widget first, so the update below reads the new props.
  Element::update(std::move(newWidget));
  updateOwnedRenderObject();
  setDirty(false);
}

// A rebuild here only reconfigures the render object from the current widget and touches no
// children.
void RenderObjectElement::performRebuild() { updateOwnedRenderObject(); }

void RenderObjectElement::updateOwnedRenderObject() {
  // There is nothing to update without an owned object. An error box is kept as it is, so once an
  // object has failed, later updates never retry it.
  if (!owned_ || dynamic_cast<RenderErrorBox*>(owned_.get())) return;
  try {
    static_cast<const RenderObjectWidget&>(widget()).updateRenderObject(*this, *renderObject_);
  } catch (...) {
    const std::string message = currentExceptionMessage();
    debugPrint("error updating the render object of " + widget().typeName() + ": " + message);
    showErrorBox(message);
  }
}

// The render object may be half configured: an error box takes its place
// in the render tree. Children's render objects are unlinked from the old
// one and stay out of the tree, as when creating the render object failed.
void RenderObjectElement::showErrorBox(const std::string& message) {
  // Unlinks the failed object from its render parent first. The children then unlink from it
  // through this element, so replacing owned_ destroys an object that nothing still links to.
  detachRenderObject();
  visitChildren([](Element& c) { c.detachRenderObject(); });
  owned_ = std::make_unique<RenderErrorBox>(message);
  renderObject_ = owned_.get();
  // Reattaches at the same slot, so the error box takes the old object's place among its siblings.
  attachRenderObject(slot());
}

void RenderObjectElement::unmount() {
  // Subtrees unmount children first, so the render parent is still alive:
  // unlink now, and no render object is ever destroyed while linked.
  detachRenderObject();
  Element::unmount();
}

void RenderObjectElement::attachRenderObject(Slot slot) {
  setSlot(slot);
  ancestor_ = nullptr;
  // Walks up past non-render elements to the first RenderObjectElement. If there is none, the
  // render object is left without a render parent.
  for (Element* e = parent(); e; e = e->parent()) {
    if (auto* r = dynamic_cast<RenderObjectElement*>(e)) {
      ancestor_ = r;
      break;
    }
  }
  if (ancestor_) ancestor_->insertRenderObjectChild(*renderObject_, slot);
  // Parent data is applied only after insertion, from the ParentDataElements between this element
  // and its render ancestor.
  applyParentData();
}

void RenderObjectElement::detachRenderObject() {
  if (ancestor_) {
    // Removal passes the current slot, which updateSlot keeps in step with the render tree.
    ancestor_->removeRenderObjectChild(*renderObject_, slot());
    ancestor_ = nullptr;
  }
}

void RenderObjectElement::updateSlot(Slot slot) {
  // The old slot is read before it is overwritten, so the ancestor can move the child from its old
  // position to its new one.
  const Slot old = this->slot();
  setSlot(slot);
  if (ancestor_) ancestor_->moveRenderObjectChild(*renderObject_, old, slot);
}

void RenderObjectElement::applyParentData() {
  // Only ParentDataElements strictly below the render ancestor apply; the walk stops at the
  // ancestor itself.
  for (Element* e = parent(); e && e != ancestor_; e = e->parent()) {
    if (dynamic_cast<ParentDataElement*>(e))
      static_cast<const ParentDataWidget&>(e->widget()).applyParentData(*renderObject_);
  }
}

// ---- leaf

std::unique_ptr<Element> LeafRenderObjectWidget::createElement() const {
  return std::make_unique<LeafRenderObjectElement>();
}

// ---- single child

std::unique_ptr<Element> SingleChildRenderObjectWidget::createElement() const {
  return std::make_unique<SingleChildRenderObjectElement>();
}

void SingleChildRenderObjectElement::mount(Element* parent, Slot slot) {
  RenderObjectElement::mount(parent, slot);
  // The child gets an empty Slot, since a single child has no siblings to order against.
  child_ = updateChild(nullptr, static_cast<const SingleChildRenderObjectWidget&>(widget()).childWidget(), Slot{});
}

void SingleChildRenderObjectElement::update(WidgetRef newWidget) {
  RenderObjectElement::update(std::move(newWidget));
  child_ = updateChild(std::move(child_), static_cast<const SingleChildRenderObjectWidget&>(widget()).childWidget(),
                       Slot{});
}

void SingleChildRenderObjectElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  if (child_) visitor(*child_);
}

std::unique_ptr<Element> SingleChildRenderObjectElement::takeChild(Element& child) {
  // Returns null for any element that is not the current child, leaving child_ untouched.
  if (child_.get() != &child) return nullptr;
  return std::move(child_);
}

void SingleChildRenderObjectElement::insertRenderObjectChild(RenderObject& child, Slot) {
  // If this render object is not a RenderSingleChildBox or the child is not a RenderBox, nothing
  // is linked.
  auto* self = dynamic_cast<RenderSingleChildBox*>(renderObject());
  auto* box = dynamic_cast<RenderBox*>(&child);
  if (self && box) self->setChild(box);
}

void SingleChildRenderObjectElement::removeRenderObjectChild(RenderObject& child, Slot) {
  auto* self = dynamic_cast<RenderSingleChildBox*>(renderObject());
  // Clears only while this is still the linked child, so a late removal cannot unlink a newer
  // child.
  if (self && self->child() == &child) self->setChild(nullptr);
}

// ---- many children

std::unique_ptr<Element> MultiChildRenderObjectWidget::createElement() const {
  return std::make_unique<MultiChildRenderObjectElement>();
}

void MultiChildRenderObjectElement::mount(Element* parent, Slot slot) {
  RenderObjectElement::mount(parent, slot);
  const WidgetList& widgets = static_cast<const MultiChildRenderObjectWidget&>(widget()).childWidgets();
  children_.reserve(widgets.size());
  Element* previous = nullptr;
  int index = 0;
  for (const WidgetRef& w : widgets) {
    // Null widgets are skipped without using up an index. For widgets [A, null, B], A gets index 0
    // and B gets index 1, with A as its previous sibling.
    if (!w) continue;
    children_.push_back(inflateWidget(w, Slot{index++, previous}));
    previous = children_.back().get();
  }
}

void MultiChildRenderObjectElement::update(WidgetRef newWidget) {
  RenderObjectElement::update(std::move(newWidget));
  updateChildren(static_cast<const MultiChildRenderObjectWidget&>(widget()).childWidgets());
}

void MultiChildRenderObjectElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  for (const auto& c : children_)
    if (c) visitor(*c);
}

std::unique_ptr<Element> MultiChildRenderObjectElement::takeChild(Element& child) {
  for (auto& c : children_) {
    if (c.get() == &child) return std::move(c);  // leaves a hole, skipped until the next update
  }
  return nullptr;
}

namespace {
// Goes through findRenderObject, so a non-render sibling resolves to the box below it; a null
// element gives null.
RenderBox* renderBoxOf(Element* e) { return e ? dynamic_cast<RenderBox*>(e->findRenderObject()) : nullptr; }
}  // namespace

void MultiChildRenderObjectElement::insertRenderObjectChild(RenderObject& child, Slot slot) {
  auto* self = dynamic_cast<RenderContainerBox*>(renderObject());
  auto* box = dynamic_cast<RenderBox*>(&child);
  // The new box is inserted relative to the render box of the previous sibling element named in
  // the slot.
  if (self && box) self->insert(*box, renderBoxOf(slot.previous));
}

void MultiChildRenderObjectElement::moveRenderObjectChild(RenderObject& child, Slot, Slot newSlot) {
  auto* self = dynamic_cast<RenderContainerBox*>(renderObject());
  auto* box = dynamic_cast<RenderBox*>(&child);
  // Moves and removes act only on a box this container actually parents; calls about any other box
  // are ignored.
  if (self && box && box->parent() == self) self->move(*box, renderBoxOf(newSlot.previous));
}

void MultiChildRenderObjectElement::removeRenderObjectChild(RenderObject& child, Slot) {
  auto* self = dynamic_cast<RenderContainerBox*>(renderObject());
  auto* box = dynamic_cast<RenderBox*>(&child);
  if (self && box && box->parent() == self) self->remove(*box);
}

// Matches the new widget list against the old elements: (1) update the
// matching prefix, (2) find the matching suffix, (3) match the middle by key
// (unkeyed old children there are dropped, and so are repeats of a key),
// (4) update the suffix, (5) drop old keyed children nobody claimed.
void MultiChildRenderObjectElement::updateChildren(const WidgetList& input) {
  // Old children are moved out while skipping holes left by takeChild, and null widgets are
  // dropped, so the indices below refer only to real entries.
  std::vector<std::unique_ptr<Element>> oldChildren;
  oldChildren.reserve(children_.size());
  for (auto& c : children_)
    if (c) oldChildren.push_back(std::move(c));
  children_.clear();
  WidgetList widgets;
  widgets.reserve(input.size());
  for (const auto& w : input)
    if (w) widgets.push_back(w);

  std::vector<std::unique_ptr<Element>> fresh(widgets.size());
  int newTop = 0, oldTop = 0;
  // Example: old [A,B,C,D] and new [A,X,C,D]. The prefix step updates A. The suffix step matches D
  // and C, then stops. The middle step deactivates B if it is unkeyed and inflates X.
  int newBottom = int(widgets.size()) - 1, oldBottom = int(oldChildren.size()) - 1;
  Element* previous = nullptr;
  // place chains previous, so it must run in ascending index order for each slot to name the right
  // previous sibling.
  auto place = [&](std::unique_ptr<Element> old, int index) {
    fresh[index] = updateChild(std::move(old), widgets[index], Slot{index, previous});
    previous = fresh[index].get();
  };

  // 1. Prefix.
  while (oldTop <= oldBottom && newTop <= newBottom &&
         Widget::canUpdate(oldChildren[oldTop]->widget(), *widgets[newTop])) {
    place(std::move(oldChildren[oldTop]), newTop);
    ++oldTop;
    ++newTop;
  }
  // 2. Suffix (updated later, once their previous siblings exist).
  while (oldTop <= oldBottom && newTop <= newBottom &&
         Widget::canUpdate(oldChildren[oldBottom]->widget(), *widgets[newBottom])) {
    --oldBottom;
    --newBottom;
  }
  // 3. Middle.
  const bool haveOld = oldTop <= oldBottom;
  std::unordered_map<Key, std::unique_ptr<Element>> keyed;
  for (; oldTop <= oldBottom; ++oldTop) {
    auto& old = oldChildren[oldTop];
    const Key& key = old->widget().key();
    if (!key.isNull() && keyed.contains(key)) {
      // Keys come from the backend: a repeated one is a mistake there, not a
      // reason to lose track of a mounted child. Treat it as unkeyed.
      debugPrint("duplicate key " + key.toString() + " among the children of " + widget().typeName());
    } else if (!key.isNull()) {
      keyed.emplace(key, std::move(old));
      continue;
    }
    // Unkeyed old middle children and repeated keys reach this point; they are never reused by
    // position.
    deactivateChild(std::move(old));
  }
  for (; newTop <= newBottom; ++newTop) {
    std::unique_ptr<Element> old;
    const Key& key = widgets[newTop]->key();
    if (haveOld && !key.isNull()) {
      auto it = keyed.find(key);
      // A key match is reused only if canUpdate also holds. Otherwise the new widget is inflated
      // fresh, and the old element stays in keyed until step 5.
      if (it != keyed.end() && Widget::canUpdate(it->second->widget(), *widgets[newTop])) {
        old = std::move(it->second);
        keyed.erase(it);
      }
    }
    place(std::move(old), newTop);
  }
  // 4. Suffix.
  newBottom = int(widgets.size()) - 1;
  oldBottom = int(oldChildren.size()) - 1;
  for (; oldTop <= oldBottom && newTop <= newBottom; ++oldTop, ++newTop) place(std::move(oldChildren[oldTop]), newTop);
  // 5. Leftovers.
  for (auto& [key, old] : keyed) deactivateChild(std::move(old));
  // fresh has no holes, because steps 1, 3 and 4 place every new index exactly once.
  children_ = std::move(fresh);
}

// ---- parent data

std::unique_ptr<Element> ParentDataWidget::createElement() const { return std::make_unique<ParentDataElement>(); }

// Reapplies parent data when the widget changes. On each branch it descends through non-render
// elements and stops at the first RenderObjectElement.
void ParentDataElement::updated(const ProxyWidget&) {
  // Apply to the render objects directly below (through component elements).
  std::function<void(Element&)> apply = [&](Element& e) {
    if (auto* ro = dynamic_cast<RenderObjectElement*>(&e)) {
      static_cast<const ParentDataWidget&>(widget()).applyParentData(*ro->renderObject());
      return;
    }
    e.visitChildren(apply);
  };
  visitChildren(apply);
}

}  // namespace ui
