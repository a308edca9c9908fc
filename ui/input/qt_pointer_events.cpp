/*
 * Converts Qt mouse, wheel, tablet, touch and native gesture events into lists of PointerEvent.
 * convert dispatches by event type to one handler per source. Mouse, wheel and tablet handlers
 * share per-device DeviceState through base(), which computes deltas from the stored last
 * position. Touch contacts are tracked separately in touches_, keyed by device and touch id, and
 * native gestures use the pan/zoom accumulators. Every handler draws pointer ids from the one
 * nextPointer_ counter, so ids are unique across all kinds. A release that is not at the last
 * reported spot becomes a synthesized move followed by an up with zero delta.
 */
#include "ui/input/qt_pointer_events.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Maps Qt's button flags onto the framework's bitmask. Buttons other than these five are dropped.
int buttonsOf(Qt::MouseButtons b) {
  int out = 0;
  if (b & Qt::LeftButton) out |= kPrimaryButton;
  if (b & Qt::RightButton) out |= kSecondaryButton;
  if (b & Qt::MiddleButton) out |= kTertiaryButton;
  if (b & Qt::BackButton) out |= kBackMouseButton;
  if (b & Qt::ForwardButton) out |= kForwardMouseButton;
  return out;
}

// A null device counts as a mouse. An eraser end is reported as invertedStylus only when the event
// is passed in; without it every stylus-like device is a plain stylus.
PointerDeviceKind kindOf(const QPointingDevice* device, const QPointerEvent* e = nullptr) {
  if (!device) return PointerDeviceKind::mouse;
  switch (device->type()) {
    case QInputDevice::DeviceType::Mouse: return PointerDeviceKind::mouse;
    case QInputDevice::DeviceType::TouchScreen: return PointerDeviceKind::touch;
    case QInputDevice::DeviceType::TouchPad: return PointerDeviceKind::trackpad;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck:
      if (e && e->pointerType() == QPointingDevice::PointerType::Eraser) return PointerDeviceKind::invertedStylus;
      return PointerDeviceKind::stylus;
    default: return PointerDeviceKind::unknown;
  }
}

// Multiplier from degrees to radians: 90 * kDegrees is about 1.5708.
constexpr double kDegrees = std::numbers::pi / 180.0;

// A release away from the last reported position (Qt compresses motion, and
// a touch may lift without a last update): a move to that spot goes first,
// so recognisers see the whole way and the up itself moves nowhere.
void addMoveBeforeUp(std::vector<PointerEvent>& out, PointerEvent up, int buttons) {
  // With an up carrying delta (3, -1), this emits a move with delta (3, -1), then an up with delta
  // zero at the same position. An up with no delta is emitted alone.
  if (up.delta != Offset{}) {
    PointerEvent move = up;
    move.type = PointerEventType::move;
    // The move still reports the buttons held before the release and a contact that is down, since
    // the up has not happened yet.
    move.buttons = buttons;
    move.down = true;
    move.synthesized = true;
    out.push_back(move);
  }
  up.delta = {};
  out.push_back(up);
}

}  // namespace

// Fills the fields shared by mouse, wheel and tablet events and records the new position for the
// device.
PointerEvent QtPointerConverter::base(int64_t device, PointerDeviceKind kind, Offset position) {
  PointerEvent e;
  e.timeStamp = clock_->now();
  e.device = device;
  e.kind = kind;
  // std::map references survive later inserts, so handlers that took a DeviceState& before calling
  // this still see the updated entry.
  DeviceState& s = devices_[device];
  // A device never seen before (no pointer, position still at the origin) gets zero delta. A first
  // event at (100, 50) therefore does not report a jump of (100, 50).
  e.delta = s.pointer || s.position != Offset{} ? position - s.position : Offset{};
  e.position = position;
  s.position = position;
  return e;
}

// Each handler casts to its own Qt event class, which is why the dispatch must match event types
// to handlers exactly. Other types yield no events.
std::vector<PointerEvent> QtPointerConverter::convert(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: return fromMouse(event);
    case QEvent::Wheel: return fromWheel(event);
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return fromTablet(event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return fromTouch(event);
    case QEvent::NativeGesture: return fromGesture(event);
    default: return {};
  }
}

std::vector<PointerEvent> QtPointerConverter::fromMouse(const QEvent& event) {
  const auto& m = static_cast<const QMouseEvent&>(event);
  // Touches Qt synthesises into mouse events arrive as touches already.
  if (m.source() == Qt::MouseEventSynthesizedBySystem || m.source() == Qt::MouseEventSynthesizedByQt) return {};
  // Skipping the double-click avoids emitting a second down for the same press.
  if (event.type() == QEvent::MouseButtonDblClick) return {};  // a second press follows as a plain press
  // Without a pointing device the id is 0. Tablet, touch and gesture events use 1000, 2000 and
  // 3000 instead, so missing devices of different sources do not share state.
  const int64_t device = m.pointingDevice() ? m.pointingDevice()->systemId() : 0;
  const PointerDeviceKind kind = kindOf(m.pointingDevice(), &m);
  DeviceState& s = devices_[device];
  const int buttons = buttonsOf(m.buttons());
  PointerEvent e = base(device, kind, Offset::fromQPointF(m.position()));
  std::vector<PointerEvent> out;
  // A press while already down (a second button): the contact continues as a move.
  if (!s.down && buttons != 0) {
    s.down = true;
    s.pointer = nextPointer_++;
    e.type = PointerEventType::down;
  } else if (s.down && buttons == 0) {
    s.down = false;
    e.type = PointerEventType::up;
  } else if (s.down) {
    e.type = PointerEventType::move;
  } else {
    e.type = PointerEventType::hover;
  }
  // A hover before any press still needs an id. Hovers keep reusing it, and each press replaces it
  // with a fresh one.
  if (!s.pointer) s.pointer = nextPointer_++;
  e.pointer = s.pointer;
  e.buttons = buttons;
  e.down = s.down;
  // The synthesized move before an up uses the buttons from before the release, while the up
  // itself reports 0.
  const int previousButtons = s.buttons;
  s.buttons = buttons;
  if (e.type == PointerEventType::up) addMoveBeforeUp(out, e, previousButtons);
  else out.push_back(e);
  return out;
}

std::vector<PointerEvent> QtPointerConverter::fromWheel(const QEvent& event) {
  const auto& w = static_cast<const QWheelEvent&>(event);
  const int64_t device = w.pointingDevice() ? w.pointingDevice()->systemId() : 0;
  PointerDeviceKind kind = kindOf(w.pointingDevice(), &w);
  // Pixel deltas come from trackpads; angle deltas from wheels (120 = one
  // notch, scrolled as 50 logical pixels, the usual line step times three).
  Offset delta;
  // Both kinds of delta are negated, so scrollDelta has the opposite sign to Qt's. One wheel notch
  // of angleDelta y 120 becomes y -50, and two notches (240) become -100.
  if (!w.pixelDelta().isNull()) {
    delta = {-double(w.pixelDelta().x()), -double(w.pixelDelta().y())};
    // A device reported as a mouse that sends pixel deltas within a scroll phase is treated as a
    // trackpad.
    if (kind == PointerDeviceKind::mouse && w.phase() != Qt::NoScrollPhase) kind = PointerDeviceKind::trackpad;
  } else {
    delta = {-w.angleDelta().x() / 120.0 * 50.0, -w.angleDelta().y() / 120.0 * 50.0};
  }
  // When Qt reports the deltas as inverted, the sign is flipped once more.
  if (w.inverted()) delta = -delta;
  PointerEvent e = base(device, kind, Offset::fromQPointF(w.position()));
  e.type = PointerEventType::scroll;
  e.scrollDelta = delta;
  // Scrolling never changes the down state. It only reports which buttons are held.
  e.buttons = buttonsOf(w.buttons());
  DeviceState& s = devices_[device];
  // Wheel events reuse the device's current pointer id, creating one if the device has none yet.
  if (!s.pointer) s.pointer = nextPointer_++;
  e.pointer = s.pointer;
  return {e};
}

std::vector<PointerEvent> QtPointerConverter::fromTablet(const QEvent& event) {
  const auto& t = static_cast<const QTabletEvent&>(event);
  const int64_t device = t.pointingDevice() ? t.pointingDevice()->systemId() : 1000;
  PointerEvent e = base(device, kindOf(t.pointingDevice(), &t), Offset::fromQPointF(t.position()));
  DeviceState& s = devices_[device];
  // Each press starts a new contact with a fresh pointer. Tablet events without press or release
  // are moves while down and hovers otherwise.
  if (event.type() == QEvent::TabletPress) {
    s.down = true;
    s.pointer = nextPointer_++;
    e.type = PointerEventType::down;
  } else if (event.type() == QEvent::TabletRelease) {
    s.down = false;
    e.type = PointerEventType::up;
  } else {
    e.type = s.down ? PointerEventType::move : PointerEventType::hover;
  }
  if (!s.pointer) s.pointer = nextPointer_++;
  e.pointer = s.pointer;
  e.down = s.down;
  // Contact comes from the tracked down state through kStylusContact, and Qt's left-button flag is
  // masked out. Only the other pen buttons are carried over.
  e.buttons = (s.down ? kStylusContact : 0) | (buttonsOf(t.buttons()) & ~kPrimaryButton);
  e.pressure = t.pressure();
  e.pressureMin = 0.0;
  e.pressureMax = 1.0;
  // The stylus height is taken from Qt's z coordinate.
  e.distance = t.z();
  e.orientation = t.rotation() * kDegrees;
  // Tilt from the two axis angles: the angle between the pen and the normal.
  const double tx = std::tan(t.xTilt() * kDegrees), ty = std::tan(t.yTilt() * kDegrees);
  // With both tilts 0 the tilt is 0. With xTilt 45 and yTilt 0, tan gives 1 and atan gives π/4.
  // With both at 45 it is atan(√2), about 0.955 rad.
  e.tilt = std::atan(std::sqrt(tx * tx + ty * ty));
  std::vector<PointerEvent> out;
  if (e.type == PointerEventType::up)
    addMoveBeforeUp(out, e, kStylusContact | (buttonsOf(t.buttons()) & ~kPrimaryButton));
  else out.push_back(e);
  return out;
}

std::vector<PointerEvent> QtPointerConverter::fromTouch(const QEvent& event) {
  const auto& t = static_cast<const QTouchEvent&>(event);
  const int64_t device = t.pointingDevice() ? t.pointingDevice()->systemId() : 2000;
  const PointerDeviceKind kind = kindOf(t.pointingDevice(), &t);
  std::vector<PointerEvent> out;
  // One Qt touch event can carry several points, so it can yield several pointer events.
  for (const QEventPoint& p : t.points()) {
    const auto key = std::make_pair(device, p.id());
    const Offset position = Offset::fromQPointF(p.position());
    PointerEvent e;
    e.timeStamp = clock_->now();
    e.device = device;
    e.kind = kind;
    e.position = position;
    // A pressure of 0 (or unreported) is sent as full pressure 1.0.
    e.pressure = p.pressure() > 0 ? p.pressure() : 1.0;
    e.pressureMin = 0.0;
    e.pressureMax = 1.0;
    // Radii are half the diameters. An ellipse of 10 by 6 gives radiusMajor 5 and radiusMinor 3.
    e.radiusMajor = std::max(p.ellipseDiameters().width(), p.ellipseDiameters().height()) / 2;
    e.radiusMinor = std::min(p.ellipseDiameters().width(), p.ellipseDiameters().height()) / 2;
    e.orientation = p.rotation() * kDegrees;
    // A cancel ends only contacts this converter knows. Unknown ids are skipped.
    if (event.type() == QEvent::TouchCancel) {
      auto it = touches_.find(key);
      if (it == touches_.end()) continue;
      e.type = PointerEventType::cancel;
      e.pointer = it->second.pointer;
      touches_.erase(it);
      out.push_back(e);
      continue;
    }
    switch (p.state()) {
      case QEventPoint::State::Pressed:
        e.type = PointerEventType::down;
        // Each new finger gets a fresh pointer, and its position is stored for later deltas.
        e.pointer = nextPointer_++;
        e.buttons = kPrimaryButton;
        e.down = true;
        touches_[key] = {e.pointer, position};
        break;
      case QEventPoint::State::Updated: {
        auto it = touches_.find(key);
        // An update for a contact whose press was never seen is dropped.
        if (it == touches_.end()) continue;
        e.type = PointerEventType::move;
        e.pointer = it->second.pointer;
        e.buttons = kPrimaryButton;
        e.down = true;
        e.delta = position - it->second.position;
        it->second.position = position;
        break;
      }
      case QEventPoint::State::Released: {
        auto it = touches_.find(key);
        if (it == touches_.end()) continue;
        e.type = PointerEventType::up;
        e.pointer = it->second.pointer;
        // The delta is measured from the last stored position. The entry is removed before
        // emitting, so a repeated release for this id is ignored.
        e.delta = position - it->second.position;
        touches_.erase(it);
        addMoveBeforeUp(out, e, kPrimaryButton);
        continue;
      }
      default: continue;  // stationary points report nothing new
    }
    out.push_back(e);
  }
  if (event.type() == QEvent::TouchCancel) {
    // Qt may send a cancel with no points: end every contact of the device.
    for (auto it = touches_.begin(); it != touches_.end();) {
      // Only contacts of this event's device are ended; other devices' touches stay.
      if (it->first.first != device) {
        ++it;
        continue;
      }
      PointerEvent e;
      e.timeStamp = clock_->now();
      e.device = device;
      e.kind = kind;
      e.type = PointerEventType::cancel;
      e.pointer = it->second.pointer;
      e.position = it->second.position;
      // erase returns the next iterator, which keeps the loop valid while removing.
      it = touches_.erase(it);
      out.push_back(e);
    }
  }
  return out;
}

// Handles one pan/zoom session at a time. Begin allocates the pointer and resets the accumulated
// pan, scale and rotation. Updates and End outside a session are dropped. Each event carries the
// running totals.
std::vector<PointerEvent> QtPointerConverter::fromGesture(const QEvent& event) {
  const auto& g = static_cast<const QNativeGestureEvent&>(event);
  const int64_t device = g.pointingDevice() ? g.pointingDevice()->systemId() : 3000;
  PointerEvent e;
  e.timeStamp = clock_->now();
  e.device = device;
  e.kind = PointerDeviceKind::trackpad;
  e.position = Offset::fromQPointF(g.position());
  switch (g.gestureType()) {
    case Qt::BeginNativeGesture:
      panZoomPointer_ = nextPointer_++;
      panZoomPan_ = {};
      panZoomScale_ = 1.0;
      panZoomRotation_ = 0.0;
      e.type = PointerEventType::panZoomStart;
      break;
    case Qt::EndNativeGesture:
      if (!panZoomPointer_) return {};
      e.type = PointerEventType::panZoomEnd;
      break;
    case Qt::ZoomNativeGesture:
      if (!panZoomPointer_) return {};
      // The zoom value is a relative change applied multiplicatively. Two updates of 0.1 give
      // scale 1.1, then 1.21.
      panZoomScale_ *= 1.0 + g.value();
      e.type = PointerEventType::panZoomUpdate;
      break;
    case Qt::RotateNativeGesture:
      if (!panZoomPointer_) return {};
      // Rotation arrives in degrees and accumulates in radians. A total of 90 becomes about
      // 1.5708.
      panZoomRotation_ += g.value() * kDegrees;
      e.type = PointerEventType::panZoomUpdate;
      break;
    case Qt::PanNativeGesture:
      if (!panZoomPointer_) return {};
      // panDelta is this step alone; pan is the sum since Begin.
      e.panDelta = Offset::fromQPointF(g.delta());
      panZoomPan_ += e.panDelta;
      e.type = PointerEventType::panZoomUpdate;
      break;
    default: return {};
  }
  e.pointer = panZoomPointer_;
  e.pan = panZoomPan_;
  e.scale = panZoomScale_;
  e.rotation = panZoomRotation_;
  // Cleared after the event is filled, so the end event still carries the session's pointer id.
  if (e.type == PointerEventType::panZoomEnd) panZoomPointer_ = 0;
  return {e};
}

}  // namespace ui
