// Padding: insets its child. Render object: ui/rendering/render_padding.h.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/framework/single_child_render_object_widget.h"

namespace ui {

// Insets its single child; the padding and the ambient direction are sent to the render box on
// every create and update.
class Padding final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // May be directional; it goes to RenderPadding together with the context's text direction.
    EdgeInsetsGeometry padding = {};
    WidgetRef child = {};
    Key key = {};
  };
  // The base is initialised before props, so p.key is read before the move.
  explicit Padding(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
