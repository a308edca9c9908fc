// ExcludeSemantics: while excluding, its subtree says nothing to assistive
// technology (decoration, or content another widget describes).
// Render object: ui/rendering/render_semantics.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

class ExcludeSemantics final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool excluding = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ExcludeSemantics(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
