// Listener: raw pointer callbacks for the child's area (down, move, up,
// cancel, hover, scroll signal, trackpad pan-zoom), in local coordinates.
// Render object: ui/rendering/render_pointer_listener.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/rendering/render_pointer_listener.h"

namespace ui {

class Listener final : public SingleChildRenderObjectWidget {
 public:
  using Fn = PointerListenerCallbacks::Fn;
  struct Props {
    Fn onPointerDown = {};
    Fn onPointerMove = {};
    Fn onPointerUp = {};
    Fn onPointerHover = {};
    Fn onPointerCancel = {};
    Fn onPointerPanZoomStart = {};
    Fn onPointerPanZoomUpdate = {};
    Fn onPointerPanZoomEnd = {};
    Fn onPointerSignal = {};
    HitTestBehavior behavior = HitTestBehavior::deferToChild;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Listener(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
