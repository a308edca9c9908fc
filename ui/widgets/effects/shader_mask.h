// ShaderMask: blends a gradient over its child's box onto what the child
// paints (modulate by default). Render object: ui/rendering/render_shader_mask.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/gradient.h"

namespace ui {

class ShaderMask final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Gradient gradient = {};
    BlendMode blendMode = BlendMode::modulate;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ShaderMask(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
