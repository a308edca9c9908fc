// ColorFiltered: applies a colour filter to its child as a group. Render
// object: ui/rendering/render_color_filtered.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/color_filter.h"

namespace ui {

class ColorFiltered final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    ColorFilter colorFilter = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ColorFiltered(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
