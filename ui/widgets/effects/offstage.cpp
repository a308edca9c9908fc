/*
 * Creates RenderOffstage with the offstage flag and updates that flag on the same render object on
 * each rebuild through setOffstage.
 */
#include "ui/widgets/effects/offstage.h"

#include "ui/rendering/render_offstage.h"

namespace ui {

std::unique_ptr<RenderObject> Offstage::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderOffstage>(props.offstage);
}

void Offstage::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderOffstage&>(r).setOffstage(props.offstage);
}

}  // namespace ui
