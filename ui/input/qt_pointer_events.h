// Turns Qt's mouse, wheel, tablet, touch and native gesture events into
// pointer events in logical pixels. Keeps per-device state: the last
// position (for deltas), which buttons are down, and a fresh pointer id per
// contact. A contact released away from its last position first moves
// there (a synthesized move), so ups never carry movement. Time stamps come
// from the given clock (the view's).
#pragma once

#include "ui/input/pointer_event.h"

#include <map>
#include <vector>

class QEvent;

namespace ui {

class QtPointerConverter {
 public:
  explicit QtPointerConverter(const Clock& clock) : clock_(&clock) {}
  // The pointer events for one Qt event (none when it is not a pointer event).
  std::vector<PointerEvent> convert(const QEvent& event);

 private:
  PointerEvent base(int64_t device, PointerDeviceKind kind, Offset position);
  std::vector<PointerEvent> fromMouse(const QEvent& event);
  std::vector<PointerEvent> fromWheel(const QEvent& event);
  std::vector<PointerEvent> fromTablet(const QEvent& event);
  std::vector<PointerEvent> fromTouch(const QEvent& event);
  std::vector<PointerEvent> fromGesture(const QEvent& event);

  struct DeviceState {
    Offset position = {};
    int buttons = 0;
    int pointer = 0;
    bool down = false;
  };
  const Clock* clock_;
  std::map<int64_t, DeviceState> devices_;
  struct Touch {
    int pointer = 0;
    Offset position = {};  // last reported
  };
  std::map<std::pair<int64_t, int>, Touch> touches_;  // by (device, touch id)
  int nextPointer_ = 1;
  int panZoomPointer_ = 0;
  Offset panZoomPan_ = {};
  double panZoomScale_ = 1.0;
  double panZoomRotation_ = 0.0;
};

}  // namespace ui
