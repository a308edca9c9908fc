// CustomSingleChildLayout: a delegate sizes and places one child (popup
// menus and other anchored children). Render object:
// ui/rendering/render_custom_single_child_layout.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/render_custom_single_child_layout.h"

namespace ui {

class CustomSingleChildLayout final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    SingleChildLayoutDelegate delegate = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit CustomSingleChildLayout(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
