// IntrinsicHeight: sizes its child to the child's intrinsic height. Render
// object: ui/rendering/render_intrinsic_height.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class IntrinsicHeight final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit IntrinsicHeight(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
