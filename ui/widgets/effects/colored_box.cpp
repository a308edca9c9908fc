/*
 * Creates a RenderColoredBox holding props.color, and hands a rebuilt widget's colour to that same
 * render object through setColor.
 */
#include "ui/widgets/effects/colored_box.h"

#include "ui/rendering/render_colored_box.h"

namespace ui {

std::unique_ptr<RenderObject> ColoredBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderColoredBox>(props.color);
}

void ColoredBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderColoredBox&>(r).setColor(props.color);
}

}  // namespace ui
