/*
 * Configures a RenderClip with the oval shape; only clipBehavior comes from props, and the other
 * fields stay empty.
 */
#include "ui/widgets/effects/clip_oval.h"

#include "ui/rendering/render_clip.h"

namespace ui {

std::unique_ptr<RenderObject> ClipOval::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderClip>(RenderClip::Config{ClipShape::oval, {}, {}, props.clipBehavior});
}

void ClipOval::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderClip&>(r).setConfig({ClipShape::oval, {}, {}, props.clipBehavior});
}

}  // namespace ui
