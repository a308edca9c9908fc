// Listener: raw pointer callbacks for the child's area (down, move, up,
// cancel, hover, scroll signal, trackpad pan-zoom), in local coordinates.
// MouseRegion: hover enter / exit / hover and the mouse cursor.
// Render objects: ui/rendering/render_pointer_listener.h, render_mouse_region.h.
#pragma once

#include "ui/rendering/render_mouse_region.h"
#include "ui/rendering/render_pointer_listener.h"
#include "ui/widgets/render_object_element.h"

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
