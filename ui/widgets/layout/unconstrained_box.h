// UnconstrainedBox: lets its child take its natural size (optionally
// constrained on one axis) and marks any overflow. Render object:
// ui/rendering/render_unconstrained_box.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/framework/single_child_render_object_widget.h"

#include <optional>

namespace ui {

class UnconstrainedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::optional<Axis> constrainedAxis = {};
    Alignment alignment = Alignment::center();
    WidgetRef child = {};
    Key key = {};
  };
  explicit UnconstrainedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
