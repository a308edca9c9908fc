/*
 * Creates a RenderSimpleText from the text and style and, on rebuild, passes both to setText on
 * the same object.
 */
#include "ui/widgets/text.h"

namespace ui {

std::unique_ptr<RenderObject> Text::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderSimpleText>(props.data, props.style);
}

void Text::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSimpleText&>(r).setText(props.data, props.style);
}

}  // namespace ui
