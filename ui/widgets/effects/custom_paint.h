#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/render_custom_paint.h"

namespace ui {

// Paints with a callback behind (painter) and/or in front of (foregroundPainter)
// the child; without a child it takes `size` within the constraints. The
// callbacks are new on every build, so a rebuild repaints, unless both builds
// give the same `repaintKey` (made from what the painters draw from).
class CustomPaint final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    RenderCustomPaint::PaintFn painter = {};
    RenderCustomPaint::PaintFn foregroundPainter = {};
    Size size = {};
    Key repaintKey = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit CustomPaint(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
