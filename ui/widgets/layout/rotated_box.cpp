/*
 * Creates a RenderRotatedBox with the quarter-turn count and updates it through setQuarterTurns on
 * rebuild.
 */
#include "ui/widgets/layout/rotated_box.h"

#include "ui/rendering/render_rotated_box.h"

namespace ui {

std::unique_ptr<RenderObject> RotatedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderRotatedBox>(props.quarterTurns);
}

void RotatedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderRotatedBox&>(r).setQuarterTurns(props.quarterTurns);
}

}  // namespace ui
