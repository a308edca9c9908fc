// Center: an Align at the centre. Render object:
// ui/rendering/render_positioned_box.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

#include <optional>

namespace ui {

// Centres its single child; the const props are read on every create and update of the render box.
class Center final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Both factors reach the render box as given, and an empty optional is forwarded empty rather
    // than given a default here.
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    WidgetRef child = {};
    Key key = {};
  };
  // The base is initialised before props, so p.key is copied before p is moved from.
  explicit Center(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
