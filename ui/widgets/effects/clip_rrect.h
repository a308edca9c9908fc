// ClipRRect: clips its child to a rounded rectangle. Render object:
// ui/rendering/render_clip.h.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/clip.h"

namespace ui {

// Holds its settings in an immutable props; both render-object hooks rebuild the clip config from
// props and the context's Directionality.
class ClipRRect final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Kept unresolved here; it is resolved with the ambient text direction each time the render
    // object is created or updated.
    BorderRadiusGeometry borderRadius = {};
    // Passed unchanged into the RenderClip config.
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  // The base is built first and reads p.key while p is still whole; only then is p moved into
  // props.
  explicit ClipRRect(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
