// Stack: children painted over each other, placed by alignment or by
// Positioned (positioned.h). Render object: ui/rendering/render_stack.h.
#pragma once

#include "ui/framework/multi_child_render_object_widget.h"
#include "ui/rendering/render_stack.h"

namespace ui {

class Stack final : public MultiChildRenderObjectWidget {
 public:
  struct Props {
    AlignmentGeometry alignment = AlignmentDirectional::topStart();
    std::optional<TextDirection> textDirection = {};
    StackFit fit = StackFit::loose;
    Clip clipBehavior = Clip::hardEdge;
    WidgetList children = {};
    Key key = {};
  };
  explicit Stack(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
