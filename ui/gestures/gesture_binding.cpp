/*
 * Turns each raw pointer event into a dispatch along a hit-test path, followed by router, arena
 * and signal-resolver steps. handlePointerEvent picks the path: down, pan-zoom start, hover and
 * scroll get a fresh hit test, and the other events reuse the path stored at the down. It then
 * feeds the mouse tracker and brackets dispatch between the arena's beginDispatch and endDispatch.
 * down_ and lastDown_ hold per-pointer state from the down until an event that ends contact or a
 * pan-zoom end.
 */
#include "ui/gestures/gesture_binding.h"

#include "ui/input/hit_test_target.h"
#include "ui/rendering/render_object.h"

namespace ui {

void PointerSignalResolver::registerHandler(const PointerEvent& event,
                                            std::function<void(const PointerEvent&)> handler) {
  // A registration made while one is pending is dropped, so the first registrant during the
  // scroll's dispatch wins.
  if (first_) return;
  first_ = std::move(handler);
  event_ = event;
}

void PointerSignalResolver::resolve(const PointerEvent&) {
  if (!first_) return;
  // The handler is moved out and first_ emptied before the call, so a handler that registers again
  // starts a fresh round. It receives the stored event, not the argument.
  auto handler = std::move(first_);
  first_ = nullptr;
  handler(event_);
}

GestureBinding::GestureBinding(TimerQueue& timers, HitTestFn hitTest)
    : timers_(timers), hitTest_(std::move(hitTest)), mouseTracker_(hitTest_) {}

std::vector<GestureBinding::Target> GestureBinding::targetsOf(const HitTestResult& result) {
  std::vector<Target> targets;
  for (const auto& entry : result.path()) {
    // Entries whose target is not a HitTestTarget are dropped. The serial is read now so that a
    // later dispatch can tell whether the same object still lives at that address.
    if (auto* t = dynamic_cast<HitTestTarget*>(entry.target)) targets.push_back({t, t->serial(), entry});
  }
  return targets;
}

void GestureBinding::handlePointerEvent(const PointerEvent& event) {
  using T = PointerEventType;
  std::optional<HitTestResult> fresh;
  std::vector<Target> freshTargets;
  const std::vector<Target>* targets = nullptr;
  switch (event.type) {
    case T::down:
    case T::panZoomStart:
      fresh = hitTest_ ? hitTest_(event.position) : HitTestResult();
      down_[event.pointer] = targetsOf(*fresh);
      lastDown_[event.pointer] = event;
      targets = &down_[event.pointer];
      break;
    case T::hover:
    case T::scroll:
      fresh = hitTest_ ? hitTest_(event.position) : HitTestResult();
      freshTargets = targetsOf(*fresh);
      targets = &freshTargets;
      break;
    case T::move:
    case T::panZoomUpdate:
    case T::up:
    case T::cancel:
    case T::panZoomEnd:
      // A pointer with no stored path, one never seen down, leaves targets null, so only the
      // router and arena steps run.
      if (auto it = down_.find(event.pointer); it != down_.end()) targets = &it->second;
      if (event.type == T::move || event.type == T::panZoomUpdate) lastDown_[event.pointer] = event;
      break;
    case T::enter:
    case T::exit: return;  // made by the mouse tracker, never dispatched raw
  }
  // Regions hear enter before the event itself; a hover or a down reuses its
  // hit test, other mouse events hit test again (content under a pressed
  // button may differ from the down's path).
  if (event.type != T::scroll && (event.type == T::hover || event.kind != PointerDeviceKind::touch)) {
    mouseTracker_.updateWithEvent(event, fresh ? &*fresh : nullptr);
  }
  arena_.beginDispatch();
  dispatch(event, targets);
  arena_.endDispatch();
  // Erasing only after dispatch lets the up or cancel still reach the stored path.
  if (event.endsContact() || event.type == T::panZoomEnd) {
    down_.erase(event.pointer);
    lastDown_.erase(event.pointer);
  }
}

void GestureBinding::dispatch(const PointerEvent& event, const std::vector<Target>* targets) {
  if (targets) {
    // Copy: a handler may start a new gesture that replaces the stored path.
    const std::vector<Target> path = *targets;
    for (const auto& t : path) {
      if (!HitTestTarget::isAlive(t.target, t.serial)) continue;
      t.target->handleEvent(event.transformed(t.entry.transform), t.entry);
    }
  }
  router_.route(event);
  switch (event.type) {
    case PointerEventType::down:
    case PointerEventType::panZoomStart: arena_.close(event.pointer); break;
    case PointerEventType::up:
    case PointerEventType::panZoomEnd: arena_.sweep(event.pointer); break;
    case PointerEventType::scroll: signalResolver_.resolve(event); break;
    default: break;
  }
}

HitTestResult GestureBinding::hitTest(Offset globalPosition) const {
  return hitTest_ ? hitTest_(globalPosition) : HitTestResult();
}

void GestureBinding::cancelAllPointers() {
  std::vector<PointerEvent> pending;
  // The events are copied first because each handlePointerEvent call may erase that pointer from
  // lastDown_.
  for (const auto& [pointer, e] : lastDown_) pending.push_back(e);
  for (PointerEvent e : pending) {
    // lastDown_ also stores moves, so a pointer last seen in a pan-zoom start or update ends with
    // panZoomEnd, and every other pointer gets cancel.
    e.type = e.type == PointerEventType::panZoomUpdate || e.type == PointerEventType::panZoomStart
                 ? PointerEventType::panZoomEnd
                 : PointerEventType::cancel;
    e.delta = {};
    e.timeStamp = clock().now();
    handlePointerEvent(e);
  }
}

}  // namespace ui
