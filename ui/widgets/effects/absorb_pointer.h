// AbsorbPointer: takes the hits meant for its subtree, so that nothing
// below receives them. Render object: ui/rendering/render_ignore_pointer.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class AbsorbPointer final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool absorbing = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit AbsorbPointer(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
