// BlockSemantics: while blocking, what was painted before it in the same
// node says nothing (a modal barrier hides the screen under a dialog).
// Render object: ui/rendering/render_semantics.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class BlockSemantics final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool blocking = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit BlockSemantics(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
