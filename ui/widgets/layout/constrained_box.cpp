/*
 * Creates ConstrainedBox's RenderConstrainedBox and, on rebuild, pushes the new constraints into
 * the existing box instead of replacing it.
 */
#include "ui/widgets/layout/constrained_box.h"

#include "ui/rendering/render_constrained_box.h"

namespace ui {

std::unique_ptr<RenderObject> ConstrainedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderConstrainedBox>(props.constraints);
}

void ConstrainedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderConstrainedBox&>(r).setAdditionalConstraints(props.constraints);
}

}  // namespace ui
