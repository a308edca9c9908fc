/*
 * Creates the render viewport for the Viewport widget and the element that holds its slivers in a
 * vector, matched to the widget's slivers by position. Every mount or update runs updateSlivers,
 * which reuses the element at the same index. The render hooks copy that order into the render
 * viewport, using the slot index as the insert position.
 */
#include "ui/widgets/scrolling/viewport.h"

#include "ui/foundation/debug_print.h"

namespace ui {

std::unique_ptr<Element> Viewport::createElement() const { return std::make_unique<ViewportElement>(); }

std::unique_ptr<RenderObject> Viewport::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderViewport>(props.config, props.offset);
}

void Viewport::updateRenderObject(BuildContext&, RenderObject& r) const {
  auto& viewport = static_cast<RenderViewport&>(r);
  viewport.setConfig(props.config);
  viewport.setOffset(props.offset);
}

void ViewportElement::mount(Element* parent, Slot slot) {
  RenderObjectElement::mount(parent, slot);
  updateSlivers();
}

void ViewportElement::update(WidgetRef newWidget) {
  RenderObjectElement::update(std::move(newWidget));
  updateSlivers();
}

void ViewportElement::updateSlivers() {
  const WidgetList& slivers = static_cast<const Viewport&>(widget()).props.slivers;
  std::vector<std::unique_ptr<Element>> next;
  for (size_t i = 0; i < slivers.size(); ++i) {
    // Matching is by position only: inserting a sliver at the front updates each later element
    // against the widget that used to follow it.
    std::unique_ptr<Element> old = i < children_.size() ? std::move(children_[i]) : nullptr;
    // When an update gives no element, nothing is kept for that sliver in the new list.
    if (auto child = updateChild(std::move(old), slivers[i], Slot{int(i)})) next.push_back(std::move(child));
  }
  // Only elements beyond the new sliver count remain here to deactivate; the others were already
  // moved out above.
  for (size_t i = slivers.size(); i < children_.size(); ++i)
    if (children_[i]) deactivateChild(std::move(children_[i]));
  children_ = std::move(next);
}

void ViewportElement::visitChildren(const std::function<void(Element&)>& visitor) const {
  for (const auto& c : children_)
    if (c) visitor(*c);
}

std::unique_ptr<Element> ViewportElement::takeChild(Element& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() != &child) continue;
    std::unique_ptr<Element> taken = std::move(*it);
    children_.erase(it);
    return taken;
  }
  return nullptr;
}

void ViewportElement::insertRenderObjectChild(RenderObject& child, Slot slot) {
  auto* viewport = dynamic_cast<RenderViewport*>(renderObject());
  auto* sliver = dynamic_cast<RenderSliver*>(&child);
  if (!sliver) debugPrint("Viewport: a child is not a sliver; it is left out");
  if (viewport && sliver) viewport->insert(*sliver, slot.index);
}

void ViewportElement::moveRenderObjectChild(RenderObject& child, Slot, Slot newSlot) {
  auto* viewport = dynamic_cast<RenderViewport*>(renderObject());
  auto* sliver = dynamic_cast<RenderSliver*>(&child);
  if (!viewport || !sliver || sliver->parent() != viewport) return;
  // A move is carried out as a removal followed by an insert at the new index.
  viewport->remove(*sliver);
  viewport->insert(*sliver, newSlot.index);
}

void ViewportElement::removeRenderObjectChild(RenderObject& child, Slot) {
  auto* viewport = dynamic_cast<RenderViewport*>(renderObject());
  auto* sliver = dynamic_cast<RenderSliver*>(&child);
  if (viewport && sliver) viewport->remove(*sliver);
}

}  // namespace ui
