/*
 * A hover region built on the hit-test behavior base: opaque maps to the opaque behavior,
 * otherwise translucent. hitTest reports a hit only when opaque, while a translucent region still
 * lands on the result path. Each callback runs only when set.
 */
#include "ui/rendering/render_mouse_region.h"

namespace ui {

RenderMouseRegion::RenderMouseRegion(Callbacks callbacks, MouseCursor cursor, bool opaque, bool validForMouseTracker)
    : RenderProxyBoxWithHitTestBehavior(opaque ? HitTestBehavior::opaque : HitTestBehavior::translucent),
      callbacks_(std::move(callbacks)), cursor_(cursor), valid_(validForMouseTracker) {}

void RenderMouseRegion::setCursor(MouseCursor cursor) {
  // The tracker picks the new cursor up on its next update (after the frame).
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  markNeedsPaint();
}

void RenderMouseRegion::setOpaque(bool opaque) {
  setBehavior(opaque ? HitTestBehavior::opaque : HitTestBehavior::translucent);
}

bool RenderMouseRegion::hitTest(HitTestResult& result, Offset position) {
  return RenderProxyBoxWithHitTestBehavior::hitTest(result, position) && behavior() == HitTestBehavior::opaque;
}

void RenderMouseRegion::handleEvent(const PointerEvent& event, const HitTestEntry&) {
  if (event.isHover() && callbacks_.onHover) {
    // The callback is copied before the call, so it stays alive even if it replaces the callbacks
    // through setCallbacks while running.
    const Fn fn = callbacks_.onHover;
    fn(event);
  }
}

void RenderMouseRegion::onMouseEnter(const PointerEvent& event) {
  if (callbacks_.onEnter) {
    // Copied for the same reason as the hover callback.
    const Fn fn = callbacks_.onEnter;
    fn(event);
  }
}

void RenderMouseRegion::onMouseExit(const PointerEvent& event) {
  if (callbacks_.onExit) {
    // Copied for the same reason as the hover callback.
    const Fn fn = callbacks_.onExit;
    fn(event);
  }
}

}  // namespace ui
