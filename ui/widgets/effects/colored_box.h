// ColoredBox: fills its area with a colour behind its child. Render object:
// ui/rendering/render_colored_box.h.
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class ColoredBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Color color = Color::transparent();
    WidgetRef child = {};
    Key key = {};
  };
  explicit ColoredBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
