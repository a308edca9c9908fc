/*
 * Connects CustomMultiChildLayout to its render box by passing the shared delegate on create and
 * update, and lets LayoutId write its id into the child's parent data.
 */
#include "ui/widgets/layout/custom_multi_child_layout.h"

namespace ui {

std::unique_ptr<RenderObject> CustomMultiChildLayout::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderCustomMultiChildLayoutBox>(props.delegate);
}
void CustomMultiChildLayout::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderCustomMultiChildLayoutBox&>(r).setDelegate(props.delegate);
}

void LayoutId::applyParentData(RenderObject& child) const {
  auto* d = dynamic_cast<MultiChildLayoutParentData*>(child.parentData());
  // Does nothing outside a multi-child layout or when the id is unchanged; otherwise the parent
  // lays out again so the delegate sees the new id.
  if (!d || d->id == props.id) return;
  d->id = props.id;
  if (RenderObject* parent = child.parent()) parent->markNeedsLayout();
}

}  // namespace ui
