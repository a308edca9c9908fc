/*
 * Builds and updates FittedBox's RenderFittedBox, pairing fit, alignment and clip with the text
 * direction read from the context on every create and update, so a direction change reaches the
 * box on rebuild.
 */
#include "ui/widgets/layout/fitted_box.h"

#include "ui/rendering/render_fitted_box.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

std::unique_ptr<RenderObject> FittedBox::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderFittedBox>(
      RenderFittedBox::Config{props.fit, props.alignment, Directionality::of(context), props.clipBehavior});
}

void FittedBox::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderFittedBox&>(r).setConfig(
      {props.fit, props.alignment, Directionality::of(context), props.clipBehavior});
}

}  // namespace ui
