/*
 * Creates a RenderLimitedBox with both limits and, on rebuild, pushes them into the existing box
 * through setLimits.
 */
#include "ui/widgets/layout/limited_box.h"

#include "ui/rendering/render_limited_box.h"

namespace ui {

std::unique_ptr<RenderObject> LimitedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderLimitedBox>(props.maxWidth, props.maxHeight);
}

void LimitedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderLimitedBox&>(r).setLimits(props.maxWidth, props.maxHeight);
}

}  // namespace ui
