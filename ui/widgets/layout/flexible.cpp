/*
 * Writes the flex factor and fit into a child's FlexParentData. Flexible passes its own fit,
 * Expanded always uses tight, and Spacer is an Expanded around an empty box.
 */
#include "ui/widgets/layout/flexible.h"

#include "ui/widgets/layout/sized_box.h"

namespace ui {

namespace {

void setFlex(RenderObject& child, int flex, FlexFit fit) {
  auto* data = dynamic_cast<FlexParentData*>(child.parentData());
  if (!data) return;  // not inside a flex: nothing to configure
  // Unchanged values return early, so rebuilding with the same props does not relay out the
  // parent.
  if (data->flex == flex && data->fit == fit) return;
  data->flex = flex;
  data->fit = fit;
  if (RenderObject* parent = child.parent()) parent->markNeedsLayout();
}

}  // namespace

void Flexible::applyParentData(RenderObject& child) const { setFlex(child, props.flex, props.fit); }

void Expanded::applyParentData(RenderObject& child) const { setFlex(child, props.flex, FlexFit::tight); }

// The shrunk box gives the share nothing to draw, so only the flex factor matters.
WidgetRef Spacer(int flex) { return make<Expanded>({.flex = flex, .child = SizedBox::shrink()}); }

}  // namespace ui
