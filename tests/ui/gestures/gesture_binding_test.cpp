// Pointer dispatch by the gesture binding: events after the down follow the
// hit path recorded at the down, and only to the targets on it that still
// exist.
#include "ui/gestures/gesture_binding.h"
#include "ui/input/timer_queue.h"
#include "ui/rendering/render_pointer_listener.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace ui {
namespace {

PointerEvent touch(PointerEventType type, int pointer) {
  PointerEvent e;
  e.type = type;
  e.pointer = pointer;
  e.kind = PointerDeviceKind::touch;
  e.buttons = type == PointerEventType::up ? 0 : kPrimaryButton;
  e.position = {10, 10};
  return e;
}

// A listener destroyed mid-gesture and a new one built at the same address
// (allocators reuse freed blocks of the same size) must not be taken for
// the old one: the new listener never saw the down and gets nothing.
TEST(GestureBindingDispatch, ListenerBuiltWhereADestroyedOneWasGetsNothingOfItsGesture) {
  FakeClock clock;
  TimerQueue timers(clock);
  RenderPointerListener* current = nullptr;
  GestureBinding binding(timers, [&](Offset position) {
    HitTestResult result;
    if (current) result.add(*current, position);
    return result;
  });
  std::vector<std::string> log;
  auto listener = [&](const std::string& name) {
    PointerListenerCallbacks c;
    c.onPointerDown = [&log, name](const PointerEvent&) { log.push_back(name + " down"); };
    c.onPointerMove = [&log, name](const PointerEvent&) { log.push_back(name + " move"); };
    c.onPointerUp = [&log, name](const PointerEvent&) { log.push_back(name + " up"); };
    return c;
  };
  alignas(RenderPointerListener) unsigned char storage[sizeof(RenderPointerListener)];
  current = new (storage) RenderPointerListener(listener("old"), HitTestBehavior::opaque);
  binding.handlePointerEvent(touch(PointerEventType::down, 1));
  current->~RenderPointerListener();
  current = new (storage) RenderPointerListener(listener("new"), HitTestBehavior::opaque);
  binding.handlePointerEvent(touch(PointerEventType::move, 1));
  binding.handlePointerEvent(touch(PointerEventType::up, 1));
  // A pointer that goes down on the new listener reaches it.
  binding.handlePointerEvent(touch(PointerEventType::down, 2));
  current->~RenderPointerListener();
  EXPECT_EQ(log, (std::vector<std::string>{"old down", "new down"}));
}

}  // namespace
}  // namespace ui
