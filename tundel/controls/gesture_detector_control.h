// GestureDetectorControl: the "GestureDetector" control. It reports taps,
// long presses, drags, pans, scales, hover, scroll, right-button pans and
// multi-pointer taps on its content, each only while the backend subscribes,
// and only subscribed gestures take part in recognition (an unsubscribed
// double tap never delays a tap). Drag, pan, right-pan and hover updates are
// rate-limited per kind. Payloads: tundel/utils/event_payloads.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

#include <cstdint>
#include <optional>

namespace tundel {

class GestureDetectorControl final : public ui::StatefulWidget {
 public:
  GestureDetectorControl(ControlRef control, ui::Key key)
      : ui::StatefulWidget(std::move(key)), control_(std::move(control)) {}
  const ControlRef& control() const { return control_; }
  std::unique_ptr<ui::StateBase> createState() const override;

 private:
  ControlRef control_;
};

// Counts pointers going down: when `minTouches` are down together it reports
// true and starts counting again; any pointer going up or cancelled reports
// false and resets the count.
class MultiTouchCounter {
 public:
  explicit MultiTouchCounter(int minTouches) : minTouches_(minTouches) {}
  // The report of this event, if it makes one.
  std::optional<bool> pointerDown();
  bool pointerUp();
  void setMinTouches(int minTouches) { minTouches_ = minTouches; }

 private:
  int count_ = 0;
  int minTouches_;
};

// Lets through at most one update per `interval` milliseconds (strictly more
// than the interval since the last one let through).
class UpdateThrottle {
 public:
  UpdateThrottle() = default;
  explicit UpdateThrottle(int64_t startMs) : lastMs_(startMs) {}
  bool allow(int64_t nowMs, int64_t intervalMs);

 private:
  int64_t lastMs_ = 0;
};

}  // namespace tundel
