#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

// Keeps the child in the tree (state and layout kept) but neither paints nor
// hit-tests it.
class Offstage final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool offstage = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Offstage(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
