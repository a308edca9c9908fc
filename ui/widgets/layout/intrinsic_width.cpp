/*
 * Creates a RenderIntrinsicWidth with both step sizes and, on rebuild, passes them to the existing
 * box through setSteps.
 */
#include "ui/widgets/layout/intrinsic_width.h"

#include "ui/rendering/render_intrinsic_width.h"

namespace ui {

std::unique_ptr<RenderObject> IntrinsicWidth::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIntrinsicWidth>(props.stepWidth, props.stepHeight);
}

void IntrinsicWidth::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderIntrinsicWidth&>(r).setSteps(props.stepWidth, props.stepHeight);
}

}  // namespace ui
