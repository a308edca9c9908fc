/*
 * Backs ClipRRect with a rounded-rect RenderClip whose radius is resolved against the ambient
 * Directionality, both on creation and on every update.
 */
#include "ui/widgets/effects/clip_rrect.h"

#include "ui/rendering/render_clip.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {

// Shared by create and update, so both always build the same config; resolve(dir) fixes the radius
// for this text direction.
RenderClip::Config rrectConfig(const ClipRRect::Props& props, TextDirection dir) {
  return {ClipShape::rrect, props.borderRadius.resolve(dir), {}, props.clipBehavior};
}

}  // namespace

std::unique_ptr<RenderObject> ClipRRect::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderClip>(rrectConfig(props, Directionality::of(context)));
}

void ClipRRect::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderClip&>(r).setConfig(rrectConfig(props, Directionality::of(context)));
}

}  // namespace ui
