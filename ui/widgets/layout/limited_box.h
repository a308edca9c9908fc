// LimitedBox: limits its child's size only where the incoming constraints
// are unbounded. Render object: ui/rendering/render_limited_box.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class LimitedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    double maxWidth = kInfinity;
    double maxHeight = kInfinity;
    WidgetRef child = {};
    Key key = {};
  };
  explicit LimitedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
