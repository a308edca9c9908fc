/*
 * Creates and updates ClipRect's RenderClip with a rect-shaped config that carries only the clip
 * behaviour; both middle config fields stay empty.
 */
#include "ui/widgets/effects/clip_rect.h"

#include "ui/rendering/render_clip.h"

namespace ui {

std::unique_ptr<RenderObject> ClipRect::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderClip>(RenderClip::Config{ClipShape::rect, {}, {}, props.clipBehavior});
}

void ClipRect::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderClip&>(r).setConfig({ClipShape::rect, {}, {}, props.clipBehavior});
}

}  // namespace ui
