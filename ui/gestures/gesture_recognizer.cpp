/*
 * Implements the recogniser bases: filtering by device kind, router and arena bookkeeping, and the
 * primary-pointer slop and deadline logic. tracked_ holds the pointers with a live route, and
 * entries_ holds the arena entries not yet resolved. An entry outlives its route until resolve or
 * resolvePointer takes it. PrimaryPointerGestureRecognizer moves through ready, possible and
 * defunct, and returns to ready only when the last tracked pointer stops.
 */
#include "ui/gestures/gesture_recognizer.h"

namespace ui {

GestureRecognizer::~GestureRecognizer() { binding_->arena().forget(this); }

void GestureRecognizer::addPointer(const PointerEvent& down) {
  if (isPointerAllowed(down)) addAllowedPointer(down);
}

bool GestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
  return !supported_ || supported_->count(down.kind) != 0;
}

OneSequenceGestureRecognizer::~OneSequenceGestureRecognizer() { stopAll(); }

void OneSequenceGestureRecognizer::stopAll() {
  // Unlike stopTrackingPointer, this never calls didStopTrackingLastPointer.
  for (int pointer : tracked_) binding().router().removeRoute(pointer, this);
  tracked_.clear();
  entries_.clear();
  binding().arena().forget(this);
}

void OneSequenceGestureRecognizer::startTrackingPointer(int pointer, const Matrix4& transform) {
  binding().router().addRoute(
      pointer, this, [this](const PointerEvent& e) { handleEvent(e); }, transform);
  tracked_.insert(pointer);
  entries_[pointer] = binding().arena().add(pointer, this);
}

void OneSequenceGestureRecognizer::stopTrackingPointer(int pointer) {
  // Does nothing for an untracked pointer. The pointer's arena entry stays in entries_ for a later
  // resolve.
  if (!tracked_.count(pointer)) return;
  binding().router().removeRoute(pointer, this);
  tracked_.erase(pointer);
  if (tracked_.empty()) didStopTrackingLastPointer(pointer);
}

void OneSequenceGestureRecognizer::stopTrackingIfPointerNoLongerDown(const PointerEvent& event) {
  if (event.endsContact() || event.type == PointerEventType::panZoomEnd) stopTrackingPointer(event.pointer);
}

void OneSequenceGestureRecognizer::resolve(GestureDisposition disposition) {
  // The map is moved out first, so callbacks fired by resolving see an empty entries_, and any
  // pointer that joins meanwhile is left for a later resolve.
  auto entries = std::move(entries_);
  entries_.clear();
  for (const auto& [pointer, entry] : entries) entry.resolve(disposition);
}

void OneSequenceGestureRecognizer::resolvePointer(int pointer, GestureDisposition disposition) {
  auto it = entries_.find(pointer);
  if (it == entries_.end()) return;
  const GestureArenaEntry entry = it->second;
  entries_.erase(it);
  entry.resolve(disposition);
}

PrimaryPointerGestureRecognizer::~PrimaryPointerGestureRecognizer() { stopTimer(); }

void PrimaryPointerGestureRecognizer::stopTimer() {
  // A timer_ of 0 means no timer. The timer callback sets it to 0 before acting, so a timer that
  // has already fired is never cancelled.
  if (timer_) binding().timers().cancel(timer_);
  timer_ = 0;
}

void PrimaryPointerGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
  startTrackingPointer(down.pointer, down.transform);
  // Every pointer is tracked, but only one taken while ready becomes primary and starts the
  // deadline.
  if (state_ != GestureRecognizerState::ready) return;
  state_ = GestureRecognizerState::possible;
  primaryPointer_ = down.pointer;
  primaryAccepted_ = false;
  initialGlobal_ = down.position;
  initialLocal_ = down.localPosition;
  if (deadline_) {
    timer_ = binding().timers().start(*deadline_, [this] {
      timer_ = 0;
      if (state_ == GestureRecognizerState::possible) didExceedDeadline();
    });
  }
}

void PrimaryPointerGestureRecognizer::handleEvent(const PointerEvent& event) {
  if (state_ == GestureRecognizerState::possible && event.pointer == primaryPointer_) {
    const double moved = (event.position - initialGlobal_).distance();
    // Example: a down at (0,0) with preAcceptSlop 18, then a move to (20,0), gives 20 > 18 and
    // rejects. After acceptance only postAcceptSlop applies, and an absent limit never rejects.
    const bool prePast = !primaryAccepted_ && preAcceptSlop_ && moved > *preAcceptSlop_;
    const bool postPast = primaryAccepted_ && postAcceptSlop_ && moved > *postAcceptSlop_;
    if (event.isMove() && (prePast || postPast)) {
      resolve(GestureDisposition::rejected);
      stopTrackingPointer(primaryPointer_);
    } else {
      handlePrimaryPointer(event);
    }
  }
  stopTrackingIfPointerNoLongerDown(event);
}

void PrimaryPointerGestureRecognizer::acceptGesture(int pointer) {
  if (pointer != primaryPointer_) return;
  stopTimer();
  primaryAccepted_ = true;
}

void PrimaryPointerGestureRecognizer::rejectGesture(int pointer) {
  if (pointer == primaryPointer_ && state_ == GestureRecognizerState::possible) {
    stopTimer();
    // Defunct ignores further primary events until the last tracked pointer stops, which sets the
    // state back to ready.
    state_ = GestureRecognizerState::defunct;
  }
}

void PrimaryPointerGestureRecognizer::didStopTrackingLastPointer(int) {
  stopTimer();
  state_ = GestureRecognizerState::ready;
}

}  // namespace ui
