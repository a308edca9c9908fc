/*
 * Creates FractionallySizedBox's render box and, on rebuild, sends both factors and the alignment
 * together through one setFactors call.
 */
#include "ui/widgets/layout/fractionally_sized_box.h"

#include "ui/rendering/render_fractionally_sized_box.h"

namespace ui {

std::unique_ptr<RenderObject> FractionallySizedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderFractionallySizedBox>(props.widthFactor, props.heightFactor, props.alignment);
}

void FractionallySizedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderFractionallySizedBox&>(r).setFactors(props.widthFactor, props.heightFactor, props.alignment);
}

}  // namespace ui
