// RotatedBox: rotates its child by quarter turns, in layout as well as in
// paint. Render object: ui/rendering/render_rotated_box.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class RotatedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    int quarterTurns = 0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit RotatedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
