// ConstrainedBox: imposes extra constraints on its child. Render object:
// ui/rendering/render_constrained_box.h.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

// Adds constraints on top of those from its parent; both render-object hooks read only
// props.constraints.
class ConstrainedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // The default is a default-constructed BoxConstraints; its bounds come from box_constraints.h.
    BoxConstraints constraints = {};
    WidgetRef child = {};
    Key key = {};
  };
  // The base is built first, so p.key is read before p is moved into props.
  explicit ConstrainedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
