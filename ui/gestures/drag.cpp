/*
 * Recognises one-axis and free drags as a gesture-arena member. A down with allowed buttons starts
 * tracking; moves add up signed distance along the axis and across it until the slop decides.
 * Passing the slop along the axis claims the arena, while passing it across gives up. Once the
 * drag is accepted, moves of the newest pointer become updates. When the last tracked pointer
 * lifts, checkEnd turns the velocity estimate into an end with or without fling velocity, and
 * didStopTrackingLastPointer resets all per-gesture state.
 */
#include "ui/gestures/drag.h"

#include <algorithm>
#include <cmath>

namespace ui {

DragGestureRecognizer::~DragGestureRecognizer() = default;

bool DragGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
  // The down's buttons must be a non-empty subset of allowedButtons; with only the primary button
  // allowed, a down holding primary plus secondary is refused.
  if ((down.buttons & allowedButtons) == 0 || (down.buttons & ~allowedButtons) != 0) return false;
  // With no callback set there is nothing to report, so the recogniser stays out of the arena.
  if (!onDown && !onStart && !onUpdate && !onEnd && !onCancel) return false;
  return OneSequenceGestureRecognizer::isPointerAllowed(down);
}

Offset DragGestureRecognizer::axisDelta(Offset d) const {
  switch (axis_) {
    case DragAxis::vertical: return {0, d.dy};
    case DragAxis::horizontal: return {d.dx, 0};
    case DragAxis::free: return d;
  }
  return d;
}

double DragGestureRecognizer::crossValue(Offset d) const {
  switch (axis_) {
    case DragAxis::vertical: return d.dx;
    case DragAxis::horizontal: return d.dy;
    case DragAxis::free: return 0;
  }
  return 0;
}

std::optional<double> DragGestureRecognizer::primaryValue(Offset d) const {
  switch (axis_) {
    case DragAxis::vertical: return d.dy;
    case DragAxis::horizontal: return d.dx;
    case DragAxis::free: return std::nullopt;
  }
  return std::nullopt;
}

bool DragGestureRecognizer::hasSufficientDistance(PointerDeviceKind kind) const {
  // Free drags compare against the pan slop, one-axis drags against the hit slop; for a free drag
  // the distance is the unsigned path length.
  if (axis_ == DragAxis::free) return std::abs(globalDistanceMoved_) > computePanSlop(kind);
  return std::abs(globalDistanceMoved_) > computeHitSlop(kind);
}

bool DragGestureRecognizer::movedAcross(PointerDeviceKind kind) const {
  // Free drags have no cross axis, so they never give up this way.
  return axis_ != DragAxis::free && std::abs(crossDistanceMoved_) > computeHitSlop(kind);
}

bool DragGestureRecognizer::isFling(const VelocityEstimate& e, PointerDeviceKind kind) const {
  const double minDistance = computeHitSlop(kind);
  switch (axis_) {
    case DragAxis::vertical:
      return std::abs(e.pixelsPerSecond.dy) > minFlingVelocity && std::abs(e.offset.dy) > minDistance;
    case DragAxis::horizontal:
      return std::abs(e.pixelsPerSecond.dx) > minFlingVelocity && std::abs(e.offset.dx) > minDistance;
    // A free drag uses the estimate's own fling test over both axes.
    case DragAxis::free: return e.isFling(minFlingVelocity, minDistance);
  }
  return false;
}

void DragGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
  startTrackingPointer(down.pointer, down.transform);
  pointerOrder_.push_back(down.pointer);
  // Each pointer gets a fresh tracker, replacing any left over from an earlier use of the same id.
  velocity_.insert_or_assign(down.pointer, VelocityTracker(down.kind));
  // Only the first pointer of a gesture records the down position and time. A pointer joining an
  // accepted drag is claimed at once, and one joining an undecided drag is just tracked.
  if (state_ == State::ready) {
    state_ = State::possible;
    lastGlobal_ = down.position;
    lastLocal_ = down.localPosition;
    globalDistanceMoved_ = 0;
    crossDistanceMoved_ = 0;
    downGlobal_ = down.position;
    downLocal_ = down.localPosition;
    downTimeStamp_ = down.timeStamp;
    lastTimeStamp_ = down.timeStamp;
    initialButtons_ = down.buttons;
    kind_ = down.kind;
    if (onDown) onDown({down.position, down.localPosition});
  } else if (state_ == State::accepted) {
    resolvePointer(down.pointer, GestureDisposition::accepted);
  }
}

void DragGestureRecognizer::handleEvent(const PointerEvent& event) {
  lastEventTime_ = event.timeStamp;
  if (!event.synthesized && (event.isDown() || event.isMove())) {
    if (auto it = velocity_.find(event.pointer); it != velocity_.end()) {
      it->second.addPosition(event.timeStamp, event.localPosition);
    }
  }
  // A change of buttons mid-move, such as pressing a second button while dragging, drops this
  // pointer.
  if (event.isMove() && event.buttons != initialButtons_) {
    giveUpPointer(event.pointer);
    return;
  }
  // Once dragging, only the newest finger moves the content: with every
  // finger counted, two fingers would drag at twice their speed.
  const bool leading = pointerOrder_.empty() || event.pointer == pointerOrder_.back();
  if (event.isMove() && (leading || state_ != State::accepted)) {
    lastGlobal_ = event.position;
    lastLocal_ = event.localPosition;
    if (state_ == State::accepted) {
      if (onUpdate) {
        onUpdate({event.timeStamp, axisDelta(event.localDelta), primaryValue(event.localDelta), event.position,
                  event.localPosition});
      }
    } else {
      lastTimeStamp_ = event.timeStamp;
      const Offset moved = axisDelta(event.delta);
      const double along = primaryValue(event.delta).value_or(1.0);
      // The length of the axis-projected move gets the sign of its direction along the axis; free
      // drags have no primary value, so value_or(1.0) keeps every move positive. On a vertical
      // drag, delta (3,-4) adds -4 here and +3 across.
      globalDistanceMoved_ += moved.distance() * (along < 0 ? -1.0 : 1.0);
      crossDistanceMoved_ += crossValue(event.delta);
      if (hasSufficientDistance(event.kind)) {
        // If the arena already picked this drag before the slop, it starts now from the down.
        // Otherwise it claims the arena, and acceptGesture starts it here.
        if (wonBeforeSlop_) startFromDown(event.timeStamp);
        else resolve(GestureDisposition::accepted);
      } else if (movedAcross(event.kind)) {
        // Having passed the hit slop across the axis first, it rejects the arena and drops every
        // pointer.
        giveUpAll();
        return;
      }
    }
  }
  if (event.endsContact()) giveUpPointer(event.pointer);
}

void DragGestureRecognizer::acceptGesture(int pointer) {
  // Recorded so giveUpPointer does not resolve an already-won pointer as rejected.
  acceptedPointers_.insert(pointer);
  if (state_ == State::accepted) return;
  // Alone in the arena before it moved: a one-axis drag still waits to see
  // which way the pointer goes.
  if (axis_ != DragAxis::free && state_ == State::possible && !hasSufficientDistance(kind_)) {
    wonBeforeSlop_ = true;
    return;
  }
  state_ = State::accepted;
  // The drag starts where the slop was crossed; the movement up to there is
  // not reported as an update.
  if (onStart) onStart({lastTimeStamp_, lastGlobal_, lastLocal_, kind_});
}

// Like a drag that won at once, it starts at the down; the way to here
// comes as one update.
void DragGestureRecognizer::startFromDown(Duration timeStamp) {
  state_ = State::accepted;
  wonBeforeSlop_ = false;
  if (onStart) onStart({downTimeStamp_, downGlobal_, downLocal_, kind_});
  // The single update covers the whole way from the down: on a vertical drag, a down at (10,10)
  // and now at (10,40) gives delta (0,30) and primary 30.
  const Offset moved = lastLocal_ - downLocal_;
  // Checked again because onStart runs callback code that may leave the accepted state.
  if (state_ == State::accepted && onUpdate) {
    onUpdate({timeStamp, axisDelta(moved), primaryValue(moved), lastGlobal_, lastLocal_});
  }
}

void DragGestureRecognizer::giveUpAll() {
  resolve(GestureDisposition::rejected);
  // Iterates a copy, since giveUpPointer erases from pointerOrder_.
  for (int pointer : std::vector<int>(pointerOrder_)) giveUpPointer(pointer);
}

void DragGestureRecognizer::rejectGesture(int pointer) { giveUpPointer(pointer); }

void DragGestureRecognizer::giveUpPointer(int pointer) {
  // Only the last tracked pointer of an accepted drag ends it; lifting one of two fingers just
  // drops that finger.
  if (state_ == State::accepted && isTracking(pointer) && trackedCount() == 1) checkEnd(pointer);
  std::erase(pointerOrder_, pointer);
  stopTrackingPointer(pointer);
  // Pointers the arena already granted are not resolved again; any other pointer is rejected in
  // its arena.
  if (!acceptedPointers_.erase(pointer)) resolvePointer(pointer, GestureDisposition::rejected);
}

void DragGestureRecognizer::checkEnd(int pointer) {
  // Ends once, from the last pointer; didStopTrackingLastPointer resets.
  VelocityEstimate estimate;
  if (auto it = velocity_.find(pointer); it != velocity_.end()) {
    if (auto e = it->second.getVelocityEstimate(lastEventTime_)) estimate = *e;
  }
  DragEndDetails details;
  details.globalPosition = lastGlobal_;
  details.localPosition = lastLocal_;
  // Not a fling: no velocity, and primaryValue({}) gives 0 for a one-axis drag and null for a free
  // one.
  if (!isFling(estimate, kind_)) {
    details.primaryVelocity = primaryValue({});
  } else if (axis_ == DragAxis::free) {
    details.velocity = Velocity{estimate.pixelsPerSecond}.clampMagnitude(minFlingVelocity, maxFlingVelocity);
  } else {
    // Only the speed along the axis counts (and is limited): motion across
    // it must not shrink a one-axis fling.
    const double along = std::clamp(*primaryValue(estimate.pixelsPerSecond), -maxFlingVelocity, maxFlingVelocity);
    // Feeding (along, along) through axisDelta keeps only the axis component; a vertical drag with
    // along 900 gets (0, 900).
    details.velocity = {axisDelta({along, along})};
    details.primaryVelocity = along;
  }
  state_ = State::ready;  // so didStopTrackingLastPointer does not end again
  if (onEnd) onEnd(details);
}

void DragGestureRecognizer::didStopTrackingLastPointer(int) {
  if (state_ == State::possible) {
    // An undecided drag that loses its last pointer leaves the arena and reports a cancel.
    resolve(GestureDisposition::rejected);
    if (onCancel) onCancel();
  } else if (state_ == State::accepted) {
    state_ = State::ready;
    // An accepted drag that stops tracking without checkEnd having run still ends, with no
    // velocity.
    if (onEnd) onEnd({{}, primaryValue({}), lastGlobal_, lastLocal_});
  }
  // Resets the per-gesture bookkeeping so the next down starts from ready.
  velocity_.clear();
  wonBeforeSlop_ = false;
  acceptedPointers_.clear();
  pointerOrder_.clear();
  state_ = State::ready;
}

}  // namespace ui
