// DecoratedBox: paints a BoxDecoration behind or in front of its child.
// Render object: ui/rendering/render_decorated_box.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/render_decorated_box.h"

namespace ui {

// The text direction the decoration is painted with comes from the build context, not from props.
class DecoratedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    BoxDecoration decoration = {};
    // Defaults to background, behind the child; the value is passed straight to
    // RenderDecoratedBox.
    DecorationPosition position = DecorationPosition::background;
    WidgetRef child = {};
    Key key = {};
  };
  // The base is built first and reads p.key before p is moved into props.
  explicit DecoratedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  // Immutable; updateRenderObject re-sends the decoration and position from here on each rebuild.
  const Props props;
};

}  // namespace ui
