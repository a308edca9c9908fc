/*
 * Creates and updates the path-shaped RenderClip behind ClipPath, whose clipper callback maps a
 * box size to a path; shape() builds such a clipper from a ShapeBorder.
 */
#include "ui/widgets/effects/clip_path.h"

#include "ui/rendering/render_clip.h"

namespace ui {

std::shared_ptr<const ClipPath> ClipPath::shape(ShapeBorder shape, WidgetRef child, Clip clip) {
  // The lambda captures shape by value, so the clipper stays valid after this call; a 100x40 size
  // gives the outer path over the rect (0, 0, 100, 40).
  return make<ClipPath>({
      .clipper = [shape](Size s) { return shape.outerPath(Rect::fromOffsetSize({}, s)); },
      .clipBehavior = clip,
      .child = std::move(child),
  });
}

std::unique_ptr<RenderObject> ClipPath::createRenderObject(BuildContext&) const {
  // updateRenderObject builds this same config; the two must stay in step.
  return std::make_unique<RenderClip>(RenderClip::Config{ClipShape::path, {}, props.clipper, props.clipBehavior});
}

void ClipPath::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderClip&>(r).setConfig({ClipShape::path, {}, props.clipper, props.clipBehavior});
}

}  // namespace ui
