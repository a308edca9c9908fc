/*
 * Keeps a list of child elements in step with the widget's child list and mirrors their order in a
 * RenderContainerBox. mount inflates each non-null widget in order, and update runs
 * updateChildren, which reuses elements by position and by key. Each child's Slot carries its
 * index and its previous sibling element, and the render-object hooks turn that sibling into the
 * RenderBox to insert or move after.
 */
#include "ui/framework/multi_child_render_object_widget.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/render_object_element.h"
#include "ui/rendering/render_box.h"
#include "ui/rendering/render_error_box.h"

#include <unordered_map>

namespace ui {

namespace {

// Null when there is no element or its render object is not a RenderBox.
RenderBox* renderBoxOf(Element* e) { return e ? dynamic_cast<RenderBox*>(e->findRenderObject()) : nullptr; }

}  // namespace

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
    // Null widgets are skipped without using up an index, so the indexes stay dense over the real
    // children.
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

void MultiChildRenderObjectElement::insertRenderObjectChild(RenderObject& child, Slot slot) {
  auto* self = dynamic_cast<RenderContainerBox*>(renderObject());
  auto* box = dynamic_cast<RenderBox*>(&child);
  if (self && box) self->insert(*box, renderBoxOf(slot.previous));
}

void MultiChildRenderObjectElement::moveRenderObjectChild(RenderObject& child, Slot, Slot newSlot) {
  auto* self = dynamic_cast<RenderContainerBox*>(renderObject());
  auto* box = dynamic_cast<RenderBox*>(&child);
  // Only a box already linked to this container is moved, or removed below; any other box is left
  // alone.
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
  // Holes left by takeChild are squeezed out here, and null widgets just below, so both lists are
  // dense.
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
  int newBottom = int(widgets.size()) - 1, oldBottom = int(oldChildren.size()) - 1;
  Element* previous = nullptr;
  // Called in increasing index order, so previous is always the element placed just before this
  // index.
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
    // Unkeyed middle children and repeated keys are deactivated here, before any new middle
    // element is placed.
    deactivateChild(std::move(old));
  }
  for (; newTop <= newBottom; ++newTop) {
    std::unique_ptr<Element> old;
    const Key& key = widgets[newTop]->key();
    if (haveOld && !key.isNull()) {
      auto it = keyed.find(key);
      // A key match whose widget cannot update it gets a fresh element, and the old one stays in
      // the map for step 5.
      if (it != keyed.end() && Widget::canUpdate(it->second->widget(), *widgets[newTop])) {
        old = std::move(it->second);
        keyed.erase(it);
      }
    }
    place(std::move(old), newTop);
  }
  // 4. Suffix.
  newBottom = int(widgets.size()) - 1;
  // Reset to full size, because step 2 only skipped the suffix and oldTop and newTop now point at
  // its first pair. Example: old A B C, new A X C with B and X unkeyed; A is the prefix, C the
  // suffix, B is deactivated, X gets a fresh element at 1, then C is updated at 2 after X.
  oldBottom = int(oldChildren.size()) - 1;
  for (; oldTop <= oldBottom && newTop <= newBottom; ++oldTop, ++newTop)
    place(std::move(oldChildren[oldTop]), newTop);
  // 5. Leftovers.
  for (auto& [key, old] : keyed) deactivateChild(std::move(old));
  // Every index of fresh was placed exactly once, since the suffix has the same length on both
  // sides.
  children_ = std::move(fresh);
}

}  // namespace ui
