/*
 * Packs OverflowBox's four optional limits into one Limits value in min/max width then height
 * order, and passes it with the alignment on create and on every update.
 */
#include "ui/widgets/layout/overflow_box.h"

#include "ui/rendering/render_constrained_overflow_box.h"

namespace ui {

std::unique_ptr<RenderObject> OverflowBox::createRenderObject(BuildContext&) const {
  // The Limits field order must match the struct: minWidth, maxWidth, minHeight, maxHeight.
  return std::make_unique<RenderConstrainedOverflowBox>(
      RenderConstrainedOverflowBox::Limits{props.minWidth, props.maxWidth, props.minHeight, props.maxHeight},
      props.alignment);
}

void OverflowBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderConstrainedOverflowBox&>(r).setLimits({props.minWidth, props.maxWidth, props.minHeight,
                                                           props.maxHeight},
                                                          props.alignment);
}

}  // namespace ui
