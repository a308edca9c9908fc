/*
 * Creates a RenderColorFiltered from the colour filter, and on rebuild pushes the new filter into
 * the existing render object through setFilter.
 */
#include "ui/widgets/effects/color_filtered.h"

#include "ui/rendering/render_color_filtered.h"

namespace ui {

std::unique_ptr<RenderObject> ColorFiltered::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderColorFiltered>(props.colorFilter);
}

void ColorFiltered::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderColorFiltered&>(r).setFilter(props.colorFilter);
}

}  // namespace ui
