// FittedBox: scales and places its child to fit by a BoxFit. Render object:
// ui/rendering/render_fitted_box.h.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/box_fit.h"
#include "ui/rendering/clip.h"

namespace ui {

// Scales and places one child; all four props go to the render box together as one Config.
class FittedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Defaults to contain.
    BoxFit fit = BoxFit::contain;
    // An AlignmentGeometry, so a directional alignment travels with the ambient text direction to
    // the render box.
    AlignmentGeometry alignment = Alignment::center();
    // No clipping unless it is asked for.
    Clip clipBehavior = Clip::none;
    WidgetRef child = {};
    Key key = {};
  };
  // The base takes p.key before p is moved, since bases are initialised first.
  explicit FittedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
