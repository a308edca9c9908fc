/*
 * Maps Align props onto a positioned-box render object. Text direction is read from the enclosing
 * Directionality on both create and update, so a directional alignment follows a change of
 * direction as well as of props.
 */
#include "ui/widgets/layout/align.h"

#include "ui/rendering/render_positioned_box.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

std::unique_ptr<RenderObject> Align::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderPositionedBox>(RenderPositionedBox::Config{props.alignment, props.widthFactor,
                                                                           props.heightFactor,
                                                                           Directionality::of(context)});
}

void Align::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderPositionedBox&>(r).setConfig(
      {props.alignment, props.widthFactor, props.heightFactor, Directionality::of(context)});
}

}  // namespace ui
