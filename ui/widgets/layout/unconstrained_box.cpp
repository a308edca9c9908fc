/*
 * Creates the RenderUnconstrainedBox from the constrained axis and alignment, and on update passes
 * the same two props to the existing object through setConfig.
 */
#include "ui/widgets/layout/unconstrained_box.h"

#include "ui/rendering/render_unconstrained_box.h"

namespace ui {

std::unique_ptr<RenderObject> UnconstrainedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderUnconstrainedBox>(props.constrainedAxis, props.alignment);
}

void UnconstrainedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderUnconstrainedBox&>(r).setConfig(props.constrainedAxis, props.alignment);
}

}  // namespace ui
