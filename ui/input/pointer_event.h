// Pointer events: one value type for every raw pointer event (down, move,
// up, cancel, hover, enter, exit, scroll and trackpad pan-zoom), in global
// logical pixels, with the device data hosts can report. `transformed`
// gives the local view a target sees. Next: ui/gestures/pointer_router.h (routing),
// qt_pointer_events.h (made from Qt events).
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/matrix4.h"
#include "ui/scheduler/clock.h"

#include <cstdint>
#include <string_view>

namespace ui {

enum class PointerDeviceKind { touch, mouse, stylus, invertedStylus, trackpad, unknown };
// "touch", "mouse", "stylus", "invertedStylus", "trackpad", "unknown".
std::string_view pointerDeviceKindName(PointerDeviceKind kind);

// Button bits of PointerEvent::buttons.
inline constexpr int kPrimaryButton = 0x01;
inline constexpr int kSecondaryButton = 0x02;
inline constexpr int kTertiaryButton = 0x04;
inline constexpr int kBackMouseButton = 0x08;
inline constexpr int kForwardMouseButton = 0x10;
inline constexpr int kPrimaryMouseButton = kPrimaryButton;
inline constexpr int kSecondaryMouseButton = kSecondaryButton;
inline constexpr int kMiddleMouseButton = kTertiaryButton;
inline constexpr int kStylusContact = kPrimaryButton;
inline constexpr int kPrimaryStylusButton = kSecondaryButton;

enum class PointerEventType {
  down,
  move,  // moves while down (a drag)
  up,
  cancel,
  hover,  // moves while not down
  enter,  // synthesized by the mouse tracker for a region
  exit,
  scroll,        // a wheel or trackpad scroll signal
  panZoomStart,  // a trackpad gesture: pan plus pinch and rotation
  panZoomUpdate,
  panZoomEnd,
};

struct PointerEvent {
  PointerEventType type = PointerEventType::hover;
  // Time since the clock's origin (the scheduler's clock).
  Duration timeStamp{0};
  // Unique per contact (a new id for each down of a touch); stable for a mouse.
  int pointer = 0;
  PointerDeviceKind kind = PointerDeviceKind::mouse;
  int64_t device = 0;
  // Global (view) position and the movement since the last event of this pointer.
  Offset position = {};
  Offset delta = {};
  int buttons = 0;
  bool down = false;
  double pressure = 1.0;
  double pressureMin = 1.0;
  double pressureMax = 1.0;
  double distance = 0.0;
  double distanceMax = 0.0;
  double size = 0.0;
  double radiusMajor = 0.0;
  double radiusMinor = 0.0;
  double radiusMin = 0.0;
  double radiusMax = 0.0;
  double orientation = 0.0;  // radians
  double tilt = 0.0;         // radians
  // scroll: the content offset to apply (positive y scrolls down).
  Offset scrollDelta = {};
  // panZoom*: pan so far, change since the last update, pinch scale and
  // rotation so far (radians) since panZoomStart.
  Offset pan = {};
  Offset panDelta = {};
  double scale = 1.0;
  double rotation = 0.0;
  bool synthesized = false;

  // The global -> local transform a target applied, and the local view.
  Matrix4 transform = {};
  Offset localPosition = {};
  Offset localDelta = {};

  // This event as seen through `globalToLocal` (the hit test entry's transform).
  PointerEvent transformed(const Matrix4& globalToLocal) const;

  bool isDown() const { return type == PointerEventType::down; }
  bool isMove() const { return type == PointerEventType::move; }
  bool isUp() const { return type == PointerEventType::up; }
  bool isCancel() const { return type == PointerEventType::cancel; }
  bool isHover() const { return type == PointerEventType::hover; }
  // Whether the pointer ends its contact with this event.
  bool endsContact() const { return isUp() || isCancel(); }
  // Signals are claimed by one handler (see PointerSignalResolver).
  bool isSignal() const { return type == PointerEventType::scroll; }
};

}  // namespace ui
