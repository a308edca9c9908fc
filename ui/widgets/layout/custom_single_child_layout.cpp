/*
 * Creates the delegate-driven render box for CustomSingleChildLayout and hands each rebuild's
 * delegate to the existing box through setDelegate.
 */
#include "ui/widgets/layout/custom_single_child_layout.h"

namespace ui {

std::unique_ptr<RenderObject> CustomSingleChildLayout::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderCustomSingleChildLayoutBox>(props.delegate);
}

void CustomSingleChildLayout::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderCustomSingleChildLayoutBox&>(r).setDelegate(props.delegate);
}

}  // namespace ui
