/*
 * Creates and updates a RenderStack from Stack props, and copies Positioned's edges and sizes into
 * a child's StackParentData.
 */
#include "ui/widgets/stack.h"

#include "ui/widgets/media_query.h"

namespace ui {

namespace {
RenderStack::Config configOf(const Stack::Props& p, BuildContext& context) {
  // An unset textDirection falls back to the ambient Directionality, so the render object always
  // receives a concrete direction.
  return {p.alignment, p.textDirection.value_or(Directionality::of(context)), p.fit, p.clipBehavior};
}
}  // namespace

std::unique_ptr<RenderObject> Stack::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderStack>(configOf(props, context));
}
void Stack::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderStack&>(r).setConfig(configOf(props, context));
}

void Positioned::applyParentData(RenderObject& child) const {
  auto* d = dynamic_cast<StackParentData*>(child.parentData());
  // A child whose parent data is not StackParentData is left untouched.
  if (!d) return;
  // Unchanged values return early, so the parent stack is not marked for layout needlessly.
  if (d->left == props.left && d->top == props.top && d->right == props.right && d->bottom == props.bottom &&
      d->width == props.width && d->height == props.height)
    return;
  d->left = props.left;
  d->top = props.top;
  d->right = props.right;
  d->bottom = props.bottom;
  d->width = props.width;
  d->height = props.height;
  if (RenderObject* parent = child.parent()) parent->markNeedsLayout();
}

}  // namespace ui
