/*
 * Copies Positioned's six optional edges and sizes into the child's StackParentData, asking the
 * parent to lay out again only when one of them changed.
 */
#include "ui/widgets/layout/positioned.h"

#include "ui/rendering/render_stack.h"

namespace ui {

void Positioned::applyParentData(RenderObject& child) const {
  auto* d = dynamic_cast<StackParentData*>(child.parentData());
  if (!d) return;
  // An early return when all six fields already match, so an identical rebuild causes no relayout.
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
