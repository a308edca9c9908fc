// SemanticsDebugger: paints the view's semantics tree over its child while
// enabled: each node's box outlined, its label in a small font, buttons,
// text fields and headers marked by colour and a tag. Repaints whenever the
// tree changes. Disabled, it is a plain proxy and keeps no tree alive.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class SemanticsDebugger final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool enabled = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit SemanticsDebugger(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
