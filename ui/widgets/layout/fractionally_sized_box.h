// FractionallySizedBox: sizes its child to a fraction of the space
// available. Render object: ui/rendering/render_fractionally_sized_box.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/framework/single_child_render_object_widget.h"

#include <optional>

namespace ui {

// Sizes its child as a fraction of the available space; all three props go to the render box on
// every create and update.
class FractionallySizedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // An empty factor is forwarded empty; what it means is decided by RenderFractionallySizedBox.
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    // A plain Alignment, not directional, so no text direction is looked up.
    Alignment alignment = Alignment::center();
    WidgetRef child = {};
    Key key = {};
  };
  // The base reads p.key before p is moved into props.
  explicit FractionallySizedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
