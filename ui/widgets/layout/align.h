// Align: places its child at an alignment, optionally sizing itself to a
// factor of the child's size. Render object: ui/rendering/render_positioned_box.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/framework/single_child_render_object_widget.h"

#include <optional>

namespace ui {

class Align final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    AlignmentGeometry alignment = Alignment::center();
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Align(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
