// BackdropFilter: blurs what is painted behind its box, then paints its
// child over it (frosted bars and dialogs). Wrap it in a clip to shape the
// blurred area. Render object: ui/rendering/render_backdrop_filter.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/paint.h"

namespace ui {

class BackdropFilter final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    ImageFilter filter = {};
    BlendMode blendMode = BlendMode::srcOver;
    WidgetRef child = {};
    Key key = {};
  };
  explicit BackdropFilter(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
