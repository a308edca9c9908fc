/*
 * Makes and refreshes Center's RenderPositionedBox, always with centre alignment and left-to-right
 * direction, forwarding the optional width and height factors unchanged.
 */
#include "ui/widgets/layout/center.h"

#include "ui/foundation/alignment.h"
#include "ui/rendering/render_positioned_box.h"

namespace ui {

std::unique_ptr<RenderObject> Center::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderPositionedBox>(
      RenderPositionedBox::Config{Alignment::center(), props.widthFactor, props.heightFactor, TextDirection::ltr});
}

void Center::updateRenderObject(BuildContext&, RenderObject& r) const {
  // The unchecked cast relies on r being the box createRenderObject made.
  static_cast<RenderPositionedBox&>(r).setConfig(
      {Alignment::center(), props.widthFactor, props.heightFactor, TextDirection::ltr});
}

}  // namespace ui
