// The per-view input hub: turns raw pointer events into hit-tested
// dispatches (each target on the path, front-most first), routes them to
// tracking recognisers, closes and sweeps gesture arenas, resolves pointer
// signals and feeds the mouse tracker. Hosts own one (through ViewRoot).
// Next: gesture_recognizer.h.
#pragma once

#include "ui/gestures/gesture_arena.h"
#include "ui/gestures/pointer_router.h"
#include "ui/input/forward.h"
#include "ui/input/mouse_tracker.h"
#include "ui/input/timer_queue.h"

#include <functional>
#include <map>
#include <vector>

namespace ui {

// Lets exactly one handler act on a pointer signal (a wheel scroll): the
// first registered during its dispatch wins, so a nested scrollable claims
// it before the one around it.
class PointerSignalResolver {
 public:
  void registerHandler(const PointerEvent& event, std::function<void(const PointerEvent&)> handler);
  // Calls the first registered handler, then forgets all.
  void resolve(const PointerEvent& event);

 private:
  std::function<void(const PointerEvent&)> first_;
  PointerEvent event_;
};

class GestureBinding {
 public:
  using HitTestFn = std::function<HitTestResult(Offset globalPosition)>;
  GestureBinding(TimerQueue& timers, HitTestFn hitTest);
  GestureBinding(const GestureBinding&) = delete;
  GestureBinding& operator=(const GestureBinding&) = delete;

  // Entry point for every raw pointer event of the view.
  void handlePointerEvent(const PointerEvent& event);
  // Cancels every pointer that is down (the window lost its grab or closed).
  void cancelAllPointers();
  // The view's hit test at a global position, front-most first (what a
  // pointer down there would reach).
  HitTestResult hitTest(Offset globalPosition) const;

  PointerRouter& router() { return router_; }
  GestureArenaManager& arena() { return arena_; }
  PointerSignalResolver& signalResolver() { return signalResolver_; }
  TimerQueue& timers() { return timers_; }
  const Clock& clock() const { return timers_.clock(); }
  MouseTracker& mouseTracker() { return mouseTracker_; }

 private:
  struct Target {
    HitTestTarget* target;
    uint64_t serial;  // tells the target apart from a later one at its address
    HitTestEntry entry;
  };
  // Resolved while the path is fresh: later only liveness is checked, never
  // a possibly destroyed render object.
  static std::vector<Target> targetsOf(const HitTestResult& result);
  void dispatch(const PointerEvent& event, const std::vector<Target>* targets);

  TimerQueue& timers_;
  HitTestFn hitTest_;
  PointerRouter router_;
  GestureArenaManager arena_;
  PointerSignalResolver signalResolver_;
  MouseTracker mouseTracker_;
  std::map<int, std::vector<Target>> down_;  // hit path of each pointer that is down
  std::map<int, PointerEvent> lastDown_;     // last event of each pointer that is down
};

}  // namespace ui
