/*
 * Dispatches each pointer event that reaches this box to the callback for its type; scroll events
 * go to onPointerSignal, and enter and exit have no callback and are dropped.
 */
#include "ui/rendering/render_pointer_listener.h"

#include "ui/input/pointer_event.h"
#include "ui/rendering/hit_test.h"

namespace ui {

void RenderPointerListener::handleEvent(const PointerEvent& event, const HitTestEntry&) {
  const PointerListenerCallbacks& c = callbacks_;
  using T = PointerEventType;
  const PointerListenerCallbacks::Fn* fn = nullptr;
  switch (event.type) {
    case T::down: fn = &c.onPointerDown; break;
    case T::move: fn = &c.onPointerMove; break;
    case T::up: fn = &c.onPointerUp; break;
    case T::hover: fn = &c.onPointerHover; break;
    case T::cancel: fn = &c.onPointerCancel; break;
    case T::panZoomStart: fn = &c.onPointerPanZoomStart; break;
    case T::panZoomUpdate: fn = &c.onPointerPanZoomUpdate; break;
    case T::panZoomEnd: fn = &c.onPointerPanZoomEnd; break;
    case T::scroll: fn = &c.onPointerSignal; break;
    case T::enter:
    case T::exit: break;
  }
  // An unset callback, or a type with none, does nothing.
  if (!fn || !*fn) return;
  // Copy: the callback may replace the callbacks (a rebuild) while it runs.
  const PointerListenerCallbacks::Fn call = *fn;
  call(event);
}

}  // namespace ui
