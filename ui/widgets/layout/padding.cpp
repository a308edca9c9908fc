/*
 * Creates and updates the RenderPadding, passing the padding along with the context's text
 * direction each time so directional insets follow the ambient direction.
 */
#include "ui/widgets/layout/padding.h"

#include "ui/rendering/render_padding.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

std::unique_ptr<RenderObject> Padding::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderPadding>(props.padding, Directionality::of(context));
}

void Padding::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderPadding&>(r).setPadding(props.padding, Directionality::of(context));
}

}  // namespace ui
