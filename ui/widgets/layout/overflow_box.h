// OverflowBox: gives its child constraints of its own, which may exceed the
// parent's. Render object: ui/rendering/render_constrained_overflow_box.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/framework/single_child_render_object_widget.h"

#include <optional>

namespace ui {

// Gives its child its own constraints, possibly beyond the parent's; all limits and the alignment
// go to the render box together.
class OverflowBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Each limit is optional and forwarded empty when unset; RenderConstrainedOverflowBox decides
    // what an empty limit means.
    std::optional<double> minWidth = {};
    std::optional<double> maxWidth = {};
    std::optional<double> minHeight = {};
    std::optional<double> maxHeight = {};
    // A plain Alignment, so no text direction is read.
    Alignment alignment = Alignment::center();
    WidgetRef child = {};
    Key key = {};
  };
  // The base is built from p.key before p is moved.
  explicit OverflowBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
