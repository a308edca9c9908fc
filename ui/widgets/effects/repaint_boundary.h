// RepaintBoundary: paints its subtree into a layer of its own, so that
// repaints on either side leave the other alone. Render object:
// ui/rendering/render_repaint_boundary.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class RepaintBoundary final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit RepaintBoundary(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
