/*
 * Creates RenderFractionalTranslation from the fractional offset and the hit-test flag, and sends
 * both again through setTranslation whenever the widget rebuilds.
 */
#include "ui/widgets/effects/fractional_translation.h"

#include "ui/rendering/render_fractional_translation.h"

namespace ui {

std::unique_ptr<RenderObject> FractionalTranslation::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderFractionalTranslation>(props.translation, props.transformHitTests);
}

void FractionalTranslation::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderFractionalTranslation&>(r).setTranslation(props.translation, props.transformHitTests);
}

}  // namespace ui
