// Render objects that want pointer events implement HitTestTarget; the
// dispatcher hands each one on the hit path the event in its local view.
// Targets register while alive so that a path recorded at pointer down never
// calls into an object destroyed since (a widget removed mid-gesture), nor
// into a new one that happens to be built at the same address.
#pragma once

#include "ui/input/forward.h"
#include "ui/rendering/forward.h"

#include <cstdint>

namespace ui {

class HitTestTarget {
 public:
  HitTestTarget();
  virtual ~HitTestTarget();
  HitTestTarget(const HitTestTarget&) = delete;
  HitTestTarget& operator=(const HitTestTarget&) = delete;

  // `event` is already transformed to this target's local coordinates.
  virtual void handleEvent(const PointerEvent& event, const HitTestEntry& entry) = 0;

  // Never reused by another target, unlike the address.
  uint64_t serial() const { return serial_; }

  // Whether the target that had `serial` is still the one at `target` (UI
  // thread only).
  static bool isAlive(const HitTestTarget* target, uint64_t serial);

 private:
  uint64_t serial_;
};

}  // namespace ui
