/*
 * Creates the wheel's render sliver with its element as child manager and the wheel configuration,
 * and passes the current configuration on every update.
 */
#include "ui/widgets/scrolling/sliver_list_wheel.h"

namespace ui {

std::unique_ptr<RenderObject> SliverListWheel::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderSliverListWheel>(static_cast<SliverMultiBoxAdaptorElement&>(context), props.config);
}

void SliverListWheel::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSliverListWheel&>(r).setConfig(props.config);
}

}  // namespace ui
