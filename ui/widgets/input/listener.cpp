/*
 * Turns Listener props into the pointer render object. Creation and update both build the
 * callbacks through one helper, so the render object gets all nine handlers, set or empty, plus
 * the hit-test behavior.
 */
#include "ui/widgets/input/listener.h"

namespace ui {

namespace {

PointerListenerCallbacks callbacksOf(const Listener::Props& p) {
  return {p.onPointerDown,          p.onPointerMove,       p.onPointerUp,
          p.onPointerHover,         p.onPointerCancel,     p.onPointerPanZoomStart,
          p.onPointerPanZoomUpdate, p.onPointerPanZoomEnd, p.onPointerSignal};
}

}  // namespace

std::unique_ptr<RenderObject> Listener::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderPointerListener>(callbacksOf(props), props.behavior);
}

void Listener::updateRenderObject(BuildContext&, RenderObject& r) const {
  auto& listener = static_cast<RenderPointerListener&>(r);
  listener.setCallbacks(callbacksOf(props));
  listener.setBehavior(props.behavior);
}

}  // namespace ui
