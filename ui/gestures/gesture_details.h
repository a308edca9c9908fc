// What each gesture callback receives: positions (global and local to the
// detector), device kind, deltas, velocities and time stamps. Kept as plain
// aggregates so payload builders can read them directly.
// Next: the recognisers that fill them (tap.h, long_press.h, drag.h, scale.h).
#pragma once

#include "ui/gestures/velocity.h"
#include "ui/input/pointer_event.h"

#include <optional>

namespace ui {

struct TapDownDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
  std::optional<PointerDeviceKind> kind = {};
};

struct TapUpDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
  PointerDeviceKind kind = PointerDeviceKind::touch;
};

struct LongPressDownDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
  std::optional<PointerDeviceKind> kind = {};
};

struct LongPressStartDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
};

struct LongPressMoveUpdateDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
  // From the press origin to here, globally and in local coordinates.
  Offset offsetFromOrigin = {};
  Offset localOffsetFromOrigin = {};
};

struct LongPressEndDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
  Velocity velocity = {};
};

struct DragDownDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
};

struct DragStartDetails {
  std::optional<Duration> sourceTimeStamp = {};
  Offset globalPosition = {};
  Offset localPosition = {};
  std::optional<PointerDeviceKind> kind = {};
};

struct DragUpdateDetails {
  std::optional<Duration> sourceTimeStamp = {};
  // Global movement since the last update (along the axis for one-axis drags).
  Offset delta = {};
  // The same as a signed number for one-axis drags; nothing for pans.
  std::optional<double> primaryDelta = {};
  Offset globalPosition = {};
  Offset localPosition = {};
};

struct DragEndDetails {
  Velocity velocity = {};
  // Velocity along the axis for one-axis drags; nothing for pans.
  std::optional<double> primaryVelocity = {};
  Offset globalPosition = {};
  Offset localPosition = {};
};

struct ScaleStartDetails {
  Offset focalPoint = {};  // global
  Offset localFocalPoint = {};
  int pointerCount = 0;
  std::optional<Duration> sourceTimeStamp = {};
  std::optional<PointerDeviceKind> kind = {};
};

struct ScaleUpdateDetails {
  Offset focalPoint = {};
  Offset localFocalPoint = {};
  // Movement of the focal point since the last update.
  Offset focalPointDelta = {};
  double scale = 1.0;
  double horizontalScale = 1.0;
  double verticalScale = 1.0;
  double rotation = 0.0;  // radians, since the start
  int pointerCount = 0;
  std::optional<Duration> sourceTimeStamp = {};
};

struct ScaleEndDetails {
  Velocity velocity = {};
  double scaleVelocity = 0.0;
  int pointerCount = 0;
};

struct ForcePressDetails {
  Offset globalPosition = {};
  Offset localPosition = {};
  double pressure = 0.0;
};

}  // namespace ui
