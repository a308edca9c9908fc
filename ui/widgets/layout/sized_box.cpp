/*
 * Builds a RenderConstrainedBox whose extra constraints are tight for each set side, and on update
 * replaces those constraints on the existing render object instead of making a new one.
 */
#include "ui/widgets/layout/sized_box.h"

#include "ui/foundation/box_constraints.h"
#include "ui/rendering/render_constrained_box.h"

namespace ui {

std::unique_ptr<RenderObject> SizedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderConstrainedBox>(BoxConstraints::tightFor(props.width, props.height));
}

void SizedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  // The cast assumes that this is the object createRenderObject made for this widget.
  static_cast<RenderConstrainedBox&>(r).setAdditionalConstraints(BoxConstraints::tightFor(props.width, props.height));
}

}  // namespace ui
