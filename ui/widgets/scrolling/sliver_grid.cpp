/*
 * Creates the grid's render sliver with its element as child manager and the grid delegate, and
 * hands the current grid delegate to it on every update.
 */
#include "ui/widgets/scrolling/sliver_grid.h"

#include "ui/rendering/render_sliver_grid.h"

namespace ui {

std::unique_ptr<RenderObject> SliverGrid::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderSliverGrid>(static_cast<SliverMultiBoxAdaptorElement&>(context), props.gridDelegate);
}

void SliverGrid::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSliverGrid&>(r).setDelegate(props.gridDelegate);
}

}  // namespace ui
