/*
 * Creates a RenderRepaintBoundary, which needs no settings.
 */
#include "ui/widgets/effects/repaint_boundary.h"

#include "ui/rendering/render_repaint_boundary.h"

namespace ui {

std::unique_ptr<RenderObject> RepaintBoundary::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderRepaintBoundary>();
}

// Nothing to update, as the widget carries only child and key.
void RepaintBoundary::updateRenderObject(BuildContext&, RenderObject&) const {}

}  // namespace ui
