// The input classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class HitTestTarget;
class LiveRegistry;
class MouseTracker;
class TimerQueue;
struct PointerEvent;

}  // namespace ui
