// MouseRegion: hover enter / exit / hover callbacks and the mouse cursor
// over the child's area. Render object: ui/rendering/render_mouse_region.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/render_mouse_region.h"

namespace ui {

class MouseRegion final : public SingleChildRenderObjectWidget {
 public:
  using Fn = RenderMouseRegion::Fn;
  struct Props {
    Fn onEnter = {};
    Fn onExit = {};
    Fn onHover = {};
    MouseCursor cursor = MouseCursor::defer();
    // Opaque regions hide the regions behind them from the pointer.
    bool opaque = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit MouseRegion(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
