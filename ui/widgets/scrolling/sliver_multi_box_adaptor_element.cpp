/*
 * Runs the element side of lazy slivers. The render sliver calls createChild and removeChild
 * during its layout, and this element builds or drops item elements inside a build scoped to
 * itself. Children live in a map from item index to element, and the index doubles as the slot. An
 * optional prototype element sits in a reserved slot that only a fixed-extent render list accepts.
 * Each item widget can be wrapped in a RepaintBoundary keyed from the item's key. A widget update
 * re-places the old elements by key or by index, and KeepAlive decides whether an element that is
 * out of view stays.
 */
#include "ui/widgets/scrolling/sliver_multi_box_adaptor_element.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/build_owner.h"
#include "ui/framework/error_widget.h"
#include "ui/rendering/render_sliver_fixed_extent_list.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/scrolling/keep_alive.h"

#include <set>
#include <vector>

namespace ui {

namespace {

// The item inside the repaint boundary the element wraps it in.
const Widget& itemOf(const Widget& inTree) {
  // Only a boundary that has a child is unwrapped; items built without boundaries
  // (addRepaintBoundaries off) come back as they are.
  if (const auto* boundary = dynamic_cast<const RepaintBoundary*>(&inTree); boundary && boundary->props.child) {
    return *boundary->props.child;
  }
  return inTree;
}

bool wantsKeepAlive(const Widget& inTree) {
  // KeepAlive is seen only as the item itself or directly inside its boundary; one nested deeper
  // in the item does not count here.
  const auto* keep = dynamic_cast<const KeepAlive*>(&itemOf(inTree));
  return keep && keep->props.keepAlive;
}

}  // namespace

std::unique_ptr<Element> SliverMultiBoxAdaptorWidget::createElement() const {
  return std::make_unique<SliverMultiBoxAdaptorElement>();
}

void SliverMultiBoxAdaptorElement::mount(Element* parent, Slot slot) {
  RenderObjectElement::mount(parent, slot);
  // The prototype is built after the base mount, so the render object is in place when
  // insertRenderObjectChild attaches it.
  updatePrototype();
}

void SliverMultiBoxAdaptorElement::update(WidgetRef newWidget) {
  RenderObjectElement::update(std::move(newWidget));
  updatePrototype();
  // Existing items are updated against the new delegate right away, because keyed items may now
  // belong at other indices.
  rebuildChildren();
}

void SliverMultiBoxAdaptorElement::performRebuild() {
  RenderObjectElement::performRebuild();
  rebuildChildren();
}

void SliverMultiBoxAdaptorElement::updatePrototype() {
  // A null prototype widget removes an old prototype element. kPrototypeSlot is -1, so it never
  // collides with item indices, which start at 0.
  prototype_ = updateChild(std::move(prototype_), adaptorWidget().prototypeWidget(), Slot{kPrototypeSlot});
}

WidgetRef SliverMultiBoxAdaptorElement::childWidget(int index) {
  WidgetRef item;
  // A throwing builder does not abort the sliver's layout: the item is replaced by an ErrorWidget,
  // and a debug line names the index and the widget type.
  try {
    item = adaptorWidget().delegate().build(*this, index);
  } catch (...) {
    const std::string message = currentExceptionMessage();
    debugPrint("error building item " + std::to_string(index) + " of " + widget().typeName() + ": " + message);
    item = ErrorWidget::create(message);
  }
  // A null item passes through unwrapped, so updateChildAt removes any element at that index.
  if (!item || !adaptorWidget().delegate().addRepaintBoundaries) return item;
  // The boundary follows the item's key without taking it.
  Key boundaryKey = SliverChildDelegate::wrapperKey(item->key());
  return make<RepaintBoundary>({.child = std::move(item), .key = std::move(boundaryKey)});
}

void SliverMultiBoxAdaptorElement::updateChildAt(int index, std::unique_ptr<Element> existing) {
  WidgetRef w = childWidget(index);
  // built_ counts only creations, so updating an existing element leaves it unchanged.
  if (!existing) ++built_;
  std::unique_ptr<Element> child = updateChild(std::move(existing), w, Slot{index});
  if (!child) return;
  auto* box = dynamic_cast<RenderBox*>(child->findRenderObject());
  // Keep-alive is set only on boxes this sliver already holds; a child whose render object was
  // refused on insert is skipped.
  if (box && sliver() && box->parent() == sliver()) {
    const bool keep = wantsKeepAlive(child->widget());
    // This runs on every update, so an item that starts or stops asking to stay is tracked from
    // that moment.
    sliver()->setKeepAlive(*box, keep);
    // Out of view and no longer asking to stay: it goes now.
    if (!keep && sliver()->isKeptAlive(*box)) {
      deactivateChild(std::move(child));
      return;
    }
  }
  // The index is the map key, which is how createChild, removeChild and rebuildChildren find this
  // element again.
  children_[index] = std::move(child);
}

bool SliverMultiBoxAdaptorElement::createChild(int index) {
  // Without a build owner nothing can be built, and false tells the sliver that the child does not
  // exist.
  if (!owner()) return false;
  // We are inside the sliver's layout: only this subtree may build now.
  owner()->buildScope(*this, [&] {
    // The old element leaves the map before the update, so updateChildAt can store the result, or
    // nothing, under the same index.
    auto it = children_.find(index);
    std::unique_ptr<Element> existing;
    if (it != children_.end()) {
      existing = std::move(it->second);
      children_.erase(it);
    }
    updateChildAt(index, std::move(existing));
  });
  // Success is read from the map, e.g. index 10 with a count of 10 builds a null widget, stores
  // nothing and returns false.
  return children_.count(index) != 0;
}

void SliverMultiBoxAdaptorElement::removeChild(RenderBox& child) {
  // The element is found through the index that the render box carries in the sliver.
  const int index = RenderSliverMultiBoxAdaptor::indexOf(child);
  auto remove = [&] {
    auto it = children_.find(index);
    if (it == children_.end()) return;
    std::unique_ptr<Element> element = std::move(it->second);
    children_.erase(it);
    deactivateChild(std::move(element));
  };
  // With no build owner, the removal runs directly and outside any scope.
  if (owner()) owner()->buildScope(*this, remove);
  else remove();
}

void SliverMultiBoxAdaptorElement::rebuildChildren() {
  // Layout is marked first, so the sliver asks for its children again even when none exist yet.
  if (RenderSliverMultiBoxAdaptor* s = sliver()) s->markNeedsLayout();
  if (children_.empty()) return;
  const SliverChildDelegate& delegate = adaptorWidget().delegate();
  // Every old element leaves the map so each index can be claimed afresh; any element that is not
  // placed again is deactivated.
  std::map<int, std::unique_ptr<Element>> old = std::move(children_);
  children_.clear();
  auto rebuild = [&] {
    // Keyed children found in the new items go to their key's index first;
    // the others keep their index where it is still free.
    std::vector<std::pair<int, std::unique_ptr<Element>>> found;
    std::vector<std::pair<int, std::unique_ptr<Element>>> rest;
    for (auto& [index, element] : old) {
      const Key& key = itemOf(element->widget()).key();
      // The key is read from the item inside the boundary, because findChildIndex knows item keys,
      // not wrapper keys.
      std::optional<int> target = key ? delegate.findChildIndex(key) : std::nullopt;
      if (target) found.emplace_back(*target, std::move(element));
      else rest.emplace_back(index, std::move(element));
    }
    std::set<int> claimed;
    for (const auto& [target, element] : found) claimed.insert(target);
    for (auto& [target, element] : rest) {
      // A keyed element takes precedence over an index it targets, e.g. a keyed item moving from 3
      // to 1 pushes out the unkeyed element at 1, which is then deactivated.
      if (claimed.count(target)) target = -1;
    }
    for (auto* group : {&found, &rest}) {
      for (auto& [target, element] : *group) {
        // Found elements are placed first, so they win clashes. Indices past the new count are
        // dropped, and so is a second element aimed at a taken index, e.g. two old elements whose
        // key now maps to index 4: the first in index order keeps 4.
        if (target < 0 || target >= delegate.childCount() || children_.count(target)) {
          deactivateChild(std::move(element));
          continue;
        }
        updateChildAt(target, std::move(element));
      }
    }
  };
  // Within the frame's build this is part of it; otherwise (during layout)
  // a build scoped to this subtree.
  if (owner() && !owner()->isBuilding()) owner()->buildScope(*this, rebuild);
  else rebuild();
}

void SliverMultiBoxAdaptorElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  // Items are visited in index order, then the prototype.
  for (const auto& [index, child] : children_) visitor(*child);
  if (prototype_) visitor(*prototype_);
}

std::unique_ptr<Element> SliverMultiBoxAdaptorElement::takeChild(Element& child) {
  // The child element's ownership is handed back, checking the prototype first and then the items;
  // the result is null when the element is not a child here.
  if (prototype_.get() == &child) return std::move(prototype_);
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->second.get() != &child) continue;
    std::unique_ptr<Element> taken = std::move(it->second);
    children_.erase(it);
    return taken;
  }
  return nullptr;
}

void SliverMultiBoxAdaptorElement::insertRenderObjectChild(RenderObject& child, Slot slot) {
  auto* box = dynamic_cast<RenderBox*>(&child);
  RenderSliverMultiBoxAdaptor* s = sliver();
  // A child that is not a box stays as an element but never reaches the render sliver.
  if (!box || !s) {
    debugPrint(widget().typeName() + ": an item must be a box widget; it is left out");
    return;
  }
  if (slot.index == kPrototypeSlot) {
    // Only a fixed-extent render list takes a prototype; other slivers leave its box unattached.
    if (auto* fixed = dynamic_cast<RenderSliverFixedExtentList*>(s)) fixed->setPrototype(box);
    return;
  }
  // The slot index is the item index, so the sliver places the box by position in the list.
  s->insertChild(*box, slot.index);
}

void SliverMultiBoxAdaptorElement::moveRenderObjectChild(RenderObject& child, Slot, Slot newSlot) {
  auto* box = dynamic_cast<RenderBox*>(&child);
  // Moves apply only to boxes that this sliver holds.
  if (box && sliver() && box->parent() == sliver()) sliver()->moveChild(*box, newSlot.index);
}

void SliverMultiBoxAdaptorElement::removeRenderObjectChild(RenderObject& child, Slot slot) {
  auto* box = dynamic_cast<RenderBox*>(&child);
  RenderSliverMultiBoxAdaptor* s = sliver();
  // A box this sliver does not hold, such as one refused on insert, is ignored.
  if (!box || !s || box->parent() != s) return;
  if (slot.index == kPrototypeSlot) {
    if (auto* fixed = dynamic_cast<RenderSliverFixedExtentList*>(s)) fixed->setPrototype(nullptr);
    return;
  }
  s->removeChild(*box);
}

}  // namespace ui
