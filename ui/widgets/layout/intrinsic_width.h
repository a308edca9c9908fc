// IntrinsicWidth: sizes its child to the child's intrinsic width, optionally
// in steps. Render object: ui/rendering/render_intrinsic_width.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class IntrinsicWidth final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    double stepWidth = 0;
    double stepHeight = 0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit IntrinsicWidth(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
