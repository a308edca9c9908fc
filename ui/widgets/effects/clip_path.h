// ClipPath: clips its child to a path computed from its size. Render
// object: ui/rendering/render_clip.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

namespace ui {

class ClipPath final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::function<QPainterPath(Size)> clipper = {};
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  // Clips to a shape border's outer path.
  static std::shared_ptr<const ClipPath> shape(ShapeBorder shape, WidgetRef child, Clip clip = Clip::antiAlias);
  explicit ClipPath(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
