// MergeSemantics: its whole subtree reads as one node (a row with a label
// and a switch is one control). Render object: ui/rendering/render_semantics.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class MergeSemantics final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit MergeSemantics(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
