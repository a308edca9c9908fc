/*
 * Creates RenderShaderMask from the gradient, blend mode and ambient Directionality, and re-sends
 * all three through setMask on rebuild, so a change in text direction also reaches it.
 */
#include "ui/widgets/effects/shader_mask.h"

#include "ui/rendering/render_shader_mask.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

std::unique_ptr<RenderObject> ShaderMask::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderShaderMask>(props.gradient, props.blendMode, Directionality::of(context));
}

void ShaderMask::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderShaderMask&>(r).setMask(props.gradient, props.blendMode, Directionality::of(context));
}

}  // namespace ui
