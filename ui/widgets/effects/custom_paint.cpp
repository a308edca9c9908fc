/*
 * Builds RenderCustomPaint from both painters, the size and the repaint key, and on rebuild hands
 * all four to setPainters on the existing render object.
 */
#include "ui/widgets/effects/custom_paint.h"

namespace ui {

std::unique_ptr<RenderObject> CustomPaint::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderCustomPaint>(props.painter, props.foregroundPainter, props.size, props.repaintKey);
}

void CustomPaint::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderCustomPaint&>(r).setPainters(props.painter, props.foregroundPainter, props.size,
                                                 props.repaintKey);
}

}  // namespace ui
