/*
 * Creates a RenderBackdropFilter from the filter and blend mode, and hands both to it again on
 * each update.
 */
#include "ui/widgets/effects/backdrop_filter.h"

#include "ui/rendering/render_backdrop_filter.h"

namespace ui {

std::unique_ptr<RenderObject> BackdropFilter::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderBackdropFilter>(props.filter, props.blendMode);
}

void BackdropFilter::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderBackdropFilter&>(r).setFilter(props.filter, props.blendMode);
}

}  // namespace ui
