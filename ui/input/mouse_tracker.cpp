/*
 * Tracks, per device id, the mouse regions on the latest hit path. Each update diffs new against
 * old to send exits, then enters, and to pick a cursor. Regions hold an annotation pointer with
 * its serial, so callbacks skip annotations destroyed since. deviceLeft exits everything and
 * forgets the device.
 */
#include "ui/input/mouse_tracker.h"

#include "ui/input/live_registry.h"
#include "ui/rendering/render_object.h"

#include <algorithm>

namespace ui {

namespace {
LiveRegistry& liveAnnotations() {
  static LiveRegistry live;
  return live;
}

// Every device kind except touch tracks hover.
bool tracksHover(PointerDeviceKind kind) {
  return kind == PointerDeviceKind::mouse || kind == PointerDeviceKind::stylus ||
         kind == PointerDeviceKind::invertedStylus || kind == PointerDeviceKind::trackpad ||
         kind == PointerDeviceKind::unknown;
}
}  // namespace

MouseTrackerAnnotation::MouseTrackerAnnotation() : serial_(liveAnnotations().add(this)) {}
MouseTrackerAnnotation::~MouseTrackerAnnotation() { liveAnnotations().remove(this); }
bool MouseTrackerAnnotation::isAlive(const MouseTrackerAnnotation* a, uint64_t serial) {
  return liveAnnotations().isAlive(a, serial);
}

std::vector<MouseTracker::Region> MouseTracker::regionsOf(const HitTestResult& result) const {
  std::vector<Region> regions;
  for (const auto& entry : result.path()) {
    // Keeps the path's order, front-most first; entries that are not annotations, or are detached
    // or disabled, are skipped.
    if (auto* a = dynamic_cast<MouseTrackerAnnotation*>(entry.target); a && a->validForMouseTracker()) {
      regions.push_back({a, a->serial(), entry.transform});
    }
  }
  return regions;
}

void MouseTracker::updateWithEvent(const PointerEvent& event, const HitTestResult* result) {
  if (!tracksHover(event.kind)) return;
  if (event.type == PointerEventType::scroll || event.type == PointerEventType::panZoomStart ||
      event.type == PointerEventType::panZoomUpdate || event.type == PointerEventType::panZoomEnd) {
    return;
  }
  // The first event from a device creates its entry; scroll and pan-zoom events return earlier, so
  // they never create one.
  Device& device = devices_[event.device];
  std::vector<Region> next;
  // A cancel leaves next empty, so every region is exited.
  if (event.type != PointerEventType::cancel) {
    if (result) {
      next = regionsOf(*result);
    } else if (hitTest_) {
      next = regionsOf(hitTest_(event.position));
    }
  }
  update(device, event, std::move(next));
  device.lastEvent = event;
}

void MouseTracker::updateAllDevices() {
  for (auto& [id, device] : devices_) {
    PointerEvent e = device.lastEvent;
    // Skipped after a cancel, which already left no regions. The replayed event has zero delta and
    // is marked synthesized.
    if (e.type == PointerEventType::cancel) continue;
    std::vector<Region> next = hitTest_ ? regionsOf(hitTest_(e.position)) : std::vector<Region>{};
    e.delta = {};
    e.synthesized = true;
    update(device, e, std::move(next));
  }
}

void MouseTracker::deviceLeft(int64_t id) {
  auto it = devices_.find(id);
  if (it == devices_.end()) return;
  PointerEvent e = it->second.lastEvent;
  e.delta = {};
  e.synthesized = true;
  // With an empty list every region exits, and the cursor falls back to basic; onCursorChanged_
  // runs if that differs.
  update(it->second, e, {});
  devices_.erase(id);
}

void MouseTracker::allDevicesLeft() {
  std::vector<int64_t> ids;
  // Ids are copied first because deviceLeft erases from the map being walked.
  for (const auto& [id, d] : devices_) ids.push_back(id);
  for (int64_t id : ids) deviceLeft(id);
}

SystemMouseCursor MouseTracker::cursorFor(int64_t device) const {
  auto it = devices_.find(device);
  return it == devices_.end() ? SystemMouseCursor::basic : it->second.cursor;
}

void MouseTracker::update(Device& device, const PointerEvent& event, std::vector<Region> next) {
  // The same region: a new one built where a destroyed one was is another.
  auto contains = [](const std::vector<Region>& list, const Region& region) {
    return std::any_of(list.begin(), list.end(), [&](const Region& r) {
      return r.annotation == region.annotation && r.serial == region.serial;
    });
  };
  const std::vector<Region> previous = std::move(device.regions);
  // next is copied, not moved, because the enter loop below still reads it.
  device.regions = next;
  // Leave regions no longer under the pointer, front-most first.
  for (const Region& r : previous) {
    if (contains(next, r) || !r.isAlive()) continue;
    PointerEvent exit = event;
    exit.type = PointerEventType::exit;
    r.annotation->onMouseExit(exit.transformed(r.transform));
  }
  // Enter new ones, outermost first.
  for (auto it = next.rbegin(); it != next.rend(); ++it) {
    if (contains(previous, *it) || !it->isAlive()) continue;
    PointerEvent enter = event;
    enter.type = PointerEventType::enter;
    it->annotation->onMouseEnter(enter.transformed(it->transform));
  }
  // A callback may have destroyed a region; only live ones choose the cursor.
  SystemMouseCursor cursor = SystemMouseCursor::basic;
  bool uncontrolled = false;
  // The first live region that does not defer decides: for [defer, text, click] the cursor is
  // text. Uncontrolled stops the search and keeps the current cursor; if all regions defer, the
  // cursor is basic.
  for (const Region& r : device.regions) {
    if (!r.isAlive()) continue;
    const MouseCursor c = r.annotation->mouseCursor();
    if (c.isDefer()) continue;
    if (c.kind() == MouseCursor::Kind::uncontrolled) uncontrolled = true;
    else cursor = c.system();
    break;
  }
  if (!uncontrolled && cursor != device.cursor) {
    device.cursor = cursor;
    if (onCursorChanged_) onCursorChanged_(event.device, cursor);
  }
}

}  // namespace ui
