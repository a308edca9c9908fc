/*
 * Maps MouseRegion props onto its render object, setting callbacks, cursor and opacity again on
 * each update so rebuilt props take effect.
 */
#include "ui/widgets/input/mouse_region.h"

namespace ui {

std::unique_ptr<RenderObject> MouseRegion::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderMouseRegion>(RenderMouseRegion::Callbacks{props.onEnter, props.onExit, props.onHover},
                                             props.cursor, props.opaque);
}

void MouseRegion::updateRenderObject(BuildContext&, RenderObject& r) const {
  auto& region = static_cast<RenderMouseRegion&>(r);
  region.setCallbacks({props.onEnter, props.onExit, props.onHover});
  region.setCursor(props.cursor);
  region.setOpaque(props.opaque);
}

}  // namespace ui
