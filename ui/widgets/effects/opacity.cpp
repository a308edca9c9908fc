/*
 * Creates RenderOpacity with props.opacity and applies a rebuilt widget's opacity to that render
 * object through setOpacity.
 */
#include "ui/widgets/effects/opacity.h"

#include "ui/rendering/render_opacity.h"

namespace ui {

std::unique_ptr<RenderObject> Opacity::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderOpacity>(props.opacity);
}

void Opacity::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderOpacity&>(r).setOpacity(props.opacity);
}

}  // namespace ui
