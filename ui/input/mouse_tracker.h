// Hover tracking: which mouse regions each mouse-like device is over, enter
// and exit events as that set changes (because the pointer moved, or
// because layout or scrolling moved content under a still pointer), and the
// cursor the front-most non-deferring region asks for.
// Next: ui/rendering/render_mouse_region.h (the regions).
#pragma once

#include "ui/input/mouse_cursor.h"
#include "ui/input/pointer_event.h"
#include "ui/rendering/hit_test.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace ui {

// A render object that wants hover events (found on hit test paths).
class MouseTrackerAnnotation {
 public:
  MouseTrackerAnnotation();
  virtual ~MouseTrackerAnnotation();
  MouseTrackerAnnotation(const MouseTrackerAnnotation&) = delete;
  MouseTrackerAnnotation& operator=(const MouseTrackerAnnotation&) = delete;

  // Events come in this region's local coordinates.
  virtual void onMouseEnter(const PointerEvent& event) = 0;
  virtual void onMouseExit(const PointerEvent& event) = 0;
  virtual MouseCursor mouseCursor() const = 0;
  // False while detached or disabled: the region is then left.
  virtual bool validForMouseTracker() const = 0;

  // Never reused by another annotation, unlike the address.
  uint64_t serial() const { return serial_; }
  // Whether the annotation that had `serial` is still the one at `annotation`.
  static bool isAlive(const MouseTrackerAnnotation* annotation, uint64_t serial);

 private:
  uint64_t serial_;
};

class MouseTracker {
 public:
  using HitTestFn = std::function<HitTestResult(Offset globalPosition)>;
  explicit MouseTracker(HitTestFn hitTest) : hitTest_(std::move(hitTest)) {}

  // Called for every event of a mouse-like device, with the hit test of its
  // position when the caller has one (otherwise the tracker hit tests).
  void updateWithEvent(const PointerEvent& event, const HitTestResult* result = nullptr);
  // Re-evaluates every device at its last position (after a frame moved
  // content). Sends enter/exit as needed; sends no hover.
  void updateAllDevices();
  // The device left the view (the pointer left the window): exits every
  // region it was over.
  void deviceLeft(int64_t device);
  void allDevicesLeft();
  // The cursor the device currently shows.
  SystemMouseCursor cursorFor(int64_t device) const;
  // Told when a device's cursor changes (hosts apply it to the window).
  void setOnCursorChanged(std::function<void(int64_t device, SystemMouseCursor cursor)> fn) {
    onCursorChanged_ = std::move(fn);
  }

 private:
  struct Region {
    MouseTrackerAnnotation* annotation;
    uint64_t serial;
    Matrix4 transform;
    bool isAlive() const { return MouseTrackerAnnotation::isAlive(annotation, serial); }
  };
  struct Device {
    PointerEvent lastEvent;
    std::vector<Region> regions;  // front-most first
    SystemMouseCursor cursor = SystemMouseCursor::basic;
  };
  std::vector<Region> regionsOf(const HitTestResult& result) const;
  void update(Device& device, const PointerEvent& event, std::vector<Region> next);

  HitTestFn hitTest_;
  std::map<int64_t, Device> devices_;
  std::function<void(int64_t, SystemMouseCursor)> onCursorChanged_;
};

}  // namespace ui
