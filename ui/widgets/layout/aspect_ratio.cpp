/*
 * Passes the ratio to the aspect-ratio render object on creation and again on each update.
 */
#include "ui/widgets/layout/aspect_ratio.h"

#include "ui/rendering/render_aspect_ratio.h"

namespace ui {

std::unique_ptr<RenderObject> AspectRatio::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderAspectRatio>(props.aspectRatio);
}

void AspectRatio::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderAspectRatio&>(r).setAspectRatio(props.aspectRatio);
}

}  // namespace ui
