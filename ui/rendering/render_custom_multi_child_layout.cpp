/*
 * Lays children out through a delegate that addresses them by string id. The box fixes its own
 * size first, maps each child's id to the child, and hands that map to the delegate inside a
 * short-lived context. The delegate then lays out and positions children by id.
 */
#include "ui/rendering/render_custom_multi_child_layout.h"

#include "ui/foundation/debug_print.h"

namespace ui {

Size MultiChildLayoutContext::layoutChild(const std::string& id, const BoxConstraints& constraints) {
  auto it = children_.find(id);
  // An unknown id is not an error: nothing is laid out and a zero size comes back.
  if (it == children_.end()) return {};
  it->second->layout(constraints, true);
  return it->second->size();
}

void MultiChildLayoutContext::positionChild(const std::string& id, Offset offset) {
  auto it = children_.find(id);
  // Positioning an unknown id is silently ignored.
  if (it == children_.end()) return;
  parentDataOf<BoxParentData>(*it->second).offset = offset;
}

void RenderCustomMultiChildLayoutBox::setDelegate(std::shared_ptr<const MultiChildLayoutDelegate> delegate) {
  if (delegate == delegate_) return;
  // A null delegate on either side always relayouts; otherwise the new delegate decides by
  // comparing itself with the old one.
  const bool relayout = !delegate || !delegate_ || delegate->shouldRelayout(*delegate_);
  delegate_ = std::move(delegate);
  if (relayout) markNeedsLayout();
}

void RenderCustomMultiChildLayoutBox::setupParentData(RenderObject& child) {
  // Keeps existing parent data of the right type, so an id already set on it survives.
  if (!dynamic_cast<MultiChildLayoutParentData*>(child.parentData()))
    child.setParentData(std::make_unique<MultiChildLayoutParentData>());
}

void RenderCustomMultiChildLayoutBox::performLayout() {
  // Without a delegate the box takes the smallest size and no child is laid out.
  setSize(delegate_ ? constraints().constrain(delegate_->getSize(constraints())) : constraints().smallest());
  MultiChildLayoutContext context;
  forEachChild([&](RenderBox& child) {
    const std::string& id = parentDataOf<MultiChildLayoutParentData>(child).id;
    // On a duplicate id the first child keeps the id; the later one is unreachable through the
    // context and is never laid out by the delegate.
    if (!context.children_.emplace(id, &child).second) debugPrint("duplicate layout id '" + id + "'");
  });
  if (delegate_) delegate_->performLayout(context, size());
}

}  // namespace ui
