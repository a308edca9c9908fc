/*
 * Creates the render object for BlockSemantics with its blocking flag and sets that flag again
 * whenever the widget updates.
 */
#include "ui/widgets/semantics/block_semantics.h"

#include "ui/rendering/render_semantics.h"

namespace ui {

std::unique_ptr<RenderObject> BlockSemantics::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderBlockSemantics>(props.blocking);
}

void BlockSemantics::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderBlockSemantics&>(r).setBlocking(props.blocking);
}

}  // namespace ui
