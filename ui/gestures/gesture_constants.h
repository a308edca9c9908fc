// Distances (logical pixels) and times the recognisers share, the values
// common toolkits use so gestures feel familiar.
#pragma once

#include "ui/input/pointer_event.h"
#include "ui/scheduler/clock.h"

#include <chrono>

namespace ui {

inline constexpr Duration kPressTimeout = std::chrono::milliseconds(100);
inline constexpr Duration kLongPressTimeout = std::chrono::milliseconds(500);
inline constexpr Duration kDoubleTapTimeout = std::chrono::milliseconds(300);
inline constexpr Duration kDoubleTapMinTime = std::chrono::milliseconds(40);
inline constexpr double kTouchSlop = 18.0;  // a touch moving less is still a tap
inline constexpr double kDoubleTapTouchSlop = kTouchSlop;
inline constexpr double kDoubleTapSlop = 100.0;  // distance between the two taps
inline constexpr double kPanSlop = kTouchSlop * 2.0;
inline constexpr double kScaleSlop = kTouchSlop;
inline constexpr double kPrecisePointerHitSlop = 1.0;  // mice are precise
inline constexpr double kPrecisePointerPanSlop = kPrecisePointerHitSlop * 2.0;
inline constexpr double kPrecisePointerScaleSlop = kPrecisePointerHitSlop;
inline constexpr double kMinFlingVelocity = 50.0;  // pixels per second
inline constexpr double kMaxFlingVelocity = 8000.0;

// The distance a pointer of `kind` must travel before a one-axis drag starts.
inline double computeHitSlop(PointerDeviceKind kind) {
  return kind == PointerDeviceKind::mouse ? kPrecisePointerHitSlop : kTouchSlop;
}
inline double computePanSlop(PointerDeviceKind kind) {
  return kind == PointerDeviceKind::mouse ? kPrecisePointerPanSlop : kPanSlop;
}
inline double computeScaleSlop(PointerDeviceKind kind) {
  return kind == PointerDeviceKind::mouse ? kPrecisePointerScaleSlop : kScaleSlop;
}

}  // namespace ui
