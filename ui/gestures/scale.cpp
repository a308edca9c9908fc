/*
 * Tracks touch pointers and trackpad pan-zooms together and turns them into scale start, update
 * and end callbacks. Each event first updates locations_, queue_ or panZooms_, then update
 * recomputes the focal point, spans and rotation line. When the set of pointers changes,
 * reconfigure rebases the initial values, and advance accepts the arena once movement passes the
 * slops and then reports updates.
 */
#include "ui/gestures/scale.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScaleGestureRecognizer::~ScaleGestureRecognizer() = default;

void ScaleGestureRecognizer::addAllowedPointer(const PointerEvent& down) { beginTracking(down); }

void ScaleGestureRecognizer::addPointerPanZoom(const PointerEvent& start) {
  if (isPointerAllowed(start)) beginTracking(start);
}

void ScaleGestureRecognizer::beginTracking(const PointerEvent& first) {
  startTrackingPointer(first.pointer, first.transform);
  // Every pointer, primary or not, gets a fresh velocity tracker, replacing any left under the
  // same pointer id.
  velocity_.insert_or_assign(first.pointer, VelocityTracker(first.kind));
  if (state_ != State::ready) return;
  // The first pointer of a gesture starts it from a clean slate.
  state_ = State::possible;
  initialSpan_ = currentSpan_ = initialHSpan_ = currentHSpan_ = initialVSpan_ = currentVSpan_ = 0;
  locations_.clear();
  queue_.clear();
  panZooms_.clear();
  initialLine_.reset();
  currentLine_.reset();
  linePointers_.reset();
  kind_ = first.kind;
}

double ScaleGestureRecognizer::panZoomScale() const {
  double s = 1;
  // Pan-zoom scales multiply and rotations add, so two active pan-zooms at 1.5 and 2.0 give 3.0.
  for (const auto& [p, z] : panZooms_) s *= z.scale;
  return s;
}

double ScaleGestureRecognizer::panZoomRotation() const {
  double r = 0;
  for (const auto& [p, z] : panZooms_) r += z.rotation;
  return r;
}

double ScaleGestureRecognizer::scale() const {
  // Example: an initial span of 50, a current span of 100 and a pan-zoom scale of 1.5 give 2 × 1.5
  // = 3.0. A zero initial span counts as 1.0.
  return (initialSpan_ > 0 ? currentSpan_ / initialSpan_ : 1.0) * panZoomScale();
}
double ScaleGestureRecognizer::horizontalScale() const {
  return (initialHSpan_ > 0 ? currentHSpan_ / initialHSpan_ : 1.0) * panZoomScale();
}
double ScaleGestureRecognizer::verticalScale() const {
  return (initialVSpan_ > 0 ? currentVSpan_ / initialVSpan_ : 1.0) * panZoomScale();
}

double ScaleGestureRecognizer::rotation() const {
  double r = panZoomRotation();
  if (initialLine_ && currentLine_) {
    const Offset a = initialLine_->second - initialLine_->first;
    const Offset b = currentLine_->second - currentLine_->first;
    // Example: a first line at 170° and a current line at −170° give a raw −340°, which the loops
    // below turn into +20°.
    double d = std::atan2(b.dy, b.dx) - std::atan2(a.dy, a.dx);
    // The short way round.
    while (d > M_PI) d -= 2 * M_PI;
    while (d < -M_PI) d += 2 * M_PI;
    r += d;
  }
  return r;
}

void ScaleGestureRecognizer::update() {
  previousFocal_ = currentFocal_;
  Offset sum = {};
  for (const auto& [p, pos] : locations_) sum += pos;
  // A pan-zoom counts at its start position plus its accumulated pan.
  for (const auto& [p, z] : panZooms_) sum += z.focal + z.pan;
  const int count = pointerCount();
  currentFocal_ = count > 0 ? sum / double(count) : Offset{};
  // Example: touches at (0,0) and (100,0) give focal (50,0), span 50, horizontal span 50 and
  // vertical span 0. Only touches are summed into the spans.
  double span = 0, hspan = 0, vspan = 0;
  for (const auto& [p, pos] : locations_) {
    span += (currentFocal_ - pos).distance();
    hspan += std::abs(currentFocal_.dx - pos.dx);
    vspan += std::abs(currentFocal_.dy - pos.dy);
  }
  const int touches = int(locations_.size());
  currentSpan_ = touches > 0 ? span / touches : 0;
  currentHSpan_ = touches > 0 ? hspan / touches : 0;
  currentVSpan_ = touches > 0 ? vspan / touches : 0;
  // Rotation follows the first two pointers down.
  if (queue_.size() >= 2) {
    const int a = queue_[0], b = queue_[1];
    currentLine_ = std::make_pair(locations_[a], locations_[b]);
    // A new leading pair restarts the line, so rotation from touches reads 0 after the first two
    // pointers change.
    if (!linePointers_ || *linePointers_ != std::make_pair(a, b)) {
      linePointers_ = std::make_pair(a, b);
      initialLine_ = currentLine_;
    }
  } else {
    currentLine_.reset();
    initialLine_.reset();
    linePointers_.reset();
  }
}

void ScaleGestureRecognizer::measureFromHere() {
  initialFocal_ = currentFocal_;
  initialSpan_ = currentSpan_;
  initialHSpan_ = currentHSpan_;
  initialVSpan_ = currentVSpan_;
  // Only touch-derived values are rebased here; pan-zoom scale and rotation are not.
  initialLine_ = currentLine_;
}

bool ScaleGestureRecognizer::reconfigure(int pointer, int countBefore) {
  measureFromHere();
  // A change to the pointer set while started ends the gesture. The end velocity is estimated for
  // the pointer that changed at the last event time, and kept only when isFling accepts it against
  // the minimum fling velocity and the hit slop. It is then clamped to between 50 and 8000 pixels
  // per second.
  if (state_ == State::started) {
    Velocity v;
    if (auto it = velocity_.find(pointer); it != velocity_.end()) {
      if (auto e = it->second.getVelocityEstimate(lastTimeStamp_);
          e && e->isFling(kMinFlingVelocity, computeHitSlop(kind_))) {
        v = Velocity{e->pixelsPerSecond}.clampMagnitude(kMinFlingVelocity, kMaxFlingVelocity);
      }
    }
    // The end reports how many pointers made the gesture that ended.
    if (onEnd) onEnd({v, 0.0, countBefore});
    // Returning false in the accepted state skips advance for this event. The next event with
    // shouldStart begins a new gesture from the rebased values.
    state_ = State::accepted;
    return false;
  }
  return true;
}

void ScaleGestureRecognizer::handleEvent(const PointerEvent& event) {
  using T = PointerEventType;
  bool changedConfiguration = false;
  bool shouldStart = false;
  // Taken before the switch, so an end reports the count that made the gesture.
  const int countBefore = pointerCount();
  lastTimeStamp_ = event.timeStamp;
  switch (event.type) {
    case T::down:
      locations_[event.pointer] = event.position;
      queue_.push_back(event.pointer);
      changedConfiguration = true;
      shouldStart = true;
      lastTransform_ = event.transform;
      break;
    case T::move:
      if (!event.synthesized) {
        if (auto it = velocity_.find(event.pointer); it != velocity_.end()) {
          it->second.addPosition(event.timeStamp, event.position);
        }
      }
      locations_[event.pointer] = event.position;
      shouldStart = true;
      lastTransform_ = event.transform;
      break;
    case T::up:
    case T::cancel:
      locations_.erase(event.pointer);
      queue_.erase(std::remove(queue_.begin(), queue_.end(), event.pointer), queue_.end());
      changedConfiguration = true;
      // Up and cancel leave shouldStart false, so removing a pointer alone never starts a gesture.
      break;
    case T::panZoomStart:
      panZooms_[event.pointer] = {event.position, {}, 1.0, 0.0};
      changedConfiguration = true;
      shouldStart = true;
      lastTransform_ = event.transform;
      break;
    case T::panZoomUpdate:
      if (auto it = panZooms_.find(event.pointer); it != panZooms_.end()) {
        it->second.pan = event.pan;
        it->second.scale = event.scale;
        it->second.rotation = event.rotation;
        if (auto v = velocity_.find(event.pointer); v != velocity_.end()) {
          // A pan-zoom's velocity is sampled from its pan offset, not from its position.
          v->second.addPosition(event.timeStamp, event.pan);
        }
      }
      shouldStart = true;
      lastTransform_ = event.transform;
      break;
    case T::panZoomEnd:
      panZooms_.erase(event.pointer);
      changedConfiguration = true;
      break;
    default: break;
  }
  update();
  if (!changedConfiguration || reconfigure(event.pointer, countBefore)) advance(shouldStart, event);
  stopTrackingIfPointerNoLongerDown(event);
}

void ScaleGestureRecognizer::advance(bool shouldStart, const PointerEvent& event) {
  if (state_ == State::ready) state_ = State::possible;
  if (state_ == State::possible) {
    const double spanDelta = std::abs(currentSpan_ - initialSpan_);
    const double focalDelta = (currentFocal_ - initialFocal_).distance();
    const double zoomDelta = std::abs(panZoomScale() - 1.0) > 0.05 || std::abs(panZoomRotation()) > 0.05;
    // Example: on touch, a focal move of 40 beats the pan slop of 36 and accepts. A pan-zoom
    // accepts once its scale differs from 1 by over 0.05 or its rotation exceeds 0.05 radians.
    if (spanDelta > computeScaleSlop(event.kind) || focalDelta > computePanSlop(event.kind) || zoomDelta) {
      resolve(GestureDisposition::accepted);
    }
  } else if (state_ == State::accepted || state_ == State::started) {
    // Resolving again accepts the arena entries of pointers that joined after the first
    // acceptance; entries already resolved are gone from the map.
    resolve(GestureDisposition::accepted);
  }
  if (state_ == State::accepted && shouldStart) {
    state_ = State::started;
    dispatchStart();
  }
  if (state_ == State::started && onUpdate) {
    ScaleUpdateDetails d;
    d.focalPoint = currentFocal_;
    // The focal point is mapped through the transform of the latest down, move or pan-zoom event.
    d.localFocalPoint = lastTransform_.mapPoint(currentFocal_);
    d.focalPointDelta = currentFocal_ - previousFocal_;
    d.scale = scale();
    d.horizontalScale = horizontalScale();
    d.verticalScale = verticalScale();
    d.rotation = rotation();
    d.pointerCount = pointerCount();
    d.sourceTimeStamp = event.timeStamp;
    onUpdate(d);
  }
}

void ScaleGestureRecognizer::dispatchStart() {
  if (onStart) {
    onStart({currentFocal_, lastTransform_.mapPoint(currentFocal_), pointerCount(), lastTimeStamp_, kind_});
  }
}

void ScaleGestureRecognizer::acceptGesture(int) {
  if (state_ != State::possible) return;
  state_ = State::started;
  dispatchStart();
  // Measure from here so the first update does not jump by the slop.
  measureFromHere();
}

void ScaleGestureRecognizer::rejectGesture(int pointer) {
  panZooms_.erase(pointer);
  locations_.erase(pointer);
  queue_.erase(std::remove(queue_.begin(), queue_.end(), pointer), queue_.end());
  stopTrackingPointer(pointer);
}

void ScaleGestureRecognizer::didStopTrackingLastPointer(int) {
  // A gesture that never passed the slops gives up its remaining arena entries.
  if (state_ == State::possible) resolve(GestureDisposition::rejected);
  state_ = State::ready;
  velocity_.clear();
}

}  // namespace ui
