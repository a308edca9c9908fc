/*
 * Creates a RenderIntrinsicHeight, which takes no settings from the widget.
 */
#include "ui/widgets/layout/intrinsic_height.h"

#include "ui/rendering/render_intrinsic_height.h"

namespace ui {

std::unique_ptr<RenderObject> IntrinsicHeight::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIntrinsicHeight>();
}

// No props reach the render object, so an update has nothing to change.
void IntrinsicHeight::updateRenderObject(BuildContext&, RenderObject&) const {}

}  // namespace ui
