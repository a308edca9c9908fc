// AspectRatio: sizes its child to a width / height ratio. Render object:
// ui/rendering/render_aspect_ratio.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class AspectRatio final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    double aspectRatio = 1.0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit AspectRatio(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
