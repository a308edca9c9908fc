/*
 * Creates and updates RenderDecoratedBox with the decoration, its position and the ambient
 * Directionality, so a change of text direction reaches the render object on its next update.
 */
#include "ui/widgets/effects/decorated_box.h"

#include "ui/widgets/scopes/directionality.h"

namespace ui {

std::unique_ptr<RenderObject> DecoratedBox::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderDecoratedBox>(props.decoration, Directionality::of(context), props.position);
}

void DecoratedBox::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderDecoratedBox&>(r).setDecoration(props.decoration, Directionality::of(context), props.position);
}

}  // namespace ui
