/*
 * Drives the long-press callbacks from the primary pointer's events and the base class deadline.
 * Each gesture uses one Callbacks set, chosen by the exact button mask of its down and kept in
 * initialButtons_. sentDown_ marks that a down was seen, so checkCancel reports onLongPressCancel
 * at most once. accepted_ marks that the deadline fired.
 */
#include "ui/gestures/long_press.h"

namespace ui {

const LongPressGestureRecognizer::Callbacks* LongPressGestureRecognizer::callbacksFor(int buttons) const {
  // Only an exact single-button mask matches; a combination such as primary plus secondary gives
  // null.
  switch (buttons) {
    case kPrimaryButton: return &primary;
    case kSecondaryButton: return &secondary;
    case kTertiaryButton: return &tertiary;
    default: return nullptr;
  }
}

bool LongPressGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
  const Callbacks* c = callbacksFor(down.buttons);
  // A button with no callbacks set is refused, so the recogniser never joins that pointer's arena.
  if (!c || !c->any()) return false;
  return PrimaryPointerGestureRecognizer::isPointerAllowed(down);
}

void LongPressGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
  // Only the first pointer of a gesture gets a fresh tracker, so later pointers leave the
  // primary's samples alone.
  if (state() == GestureRecognizerState::ready) {
    velocity_.emplace(down.kind);
    velocity_->addPosition(down.timeStamp, down.localPosition);
  }
  PrimaryPointerGestureRecognizer::addAllowedPointer(down);
}

void LongPressGestureRecognizer::handlePrimaryPointer(const PointerEvent& event) {
  if (!event.synthesized && velocity_ && !event.isDown())
    velocity_->addPosition(event.timeStamp, event.localPosition);
  if (event.isDown()) {
    initialButtons_ = event.buttons;
    sentDown_ = true;
    if (const Callbacks* c = callbacksFor(initialButtons_); c && c->onLongPressDown) {
      c->onLongPressDown({event.position, event.localPosition, event.kind});
    }
  } else if (event.isUp()) {
    if (accepted_) {
      const Callbacks* c = callbacksFor(initialButtons_);
      // The velocity is read before reset, which drops the tracker. With no tracker the end
      // reports zero velocity.
      const Velocity v = velocity_ ? velocity_->getVelocity() : Velocity::zero();
      reset();
      if (c && c->onLongPressEnd) c->onLongPressEnd({event.position, event.localPosition, v});
      if (c && c->onLongPressUp) c->onLongPressUp();
    } else {
      // Released before the time was up: not a long press.
      resolve(GestureDisposition::rejected);
      reset();
    }
  } else if (event.isCancel()) {
    checkCancel();
    reset();
  } else if (event.isMove()) {
    // Before acceptance, a change of buttons mid-press rejects. A move beyond the touch slop has
    // already been rejected by the base class before this runs, and after acceptance there is no
    // slop limit.
    if (event.buttons != initialButtons_ && !accepted_) {
      resolve(GestureDisposition::rejected);
      stopTrackingPointer(primaryPointer());
    } else if (accepted_) {
      if (const Callbacks* c = callbacksFor(initialButtons_); c && c->onLongPressMoveUpdate) {
        c->onLongPressMoveUpdate({event.position, event.localPosition, event.position - initialGlobalPosition(),
                                  event.localPosition - initialLocalPosition()});
      }
    }
  }
}

void LongPressGestureRecognizer::didExceedDeadline() {
  resolve(GestureDisposition::accepted);
  // If the state is no longer possible, for example because rejectGesture set it to defunct,
  // nothing is reported.
  if (state() != GestureRecognizerState::possible) return;
  accepted_ = true;
  // This class's own acceptGesture is empty, so this base call is what stops the timer and marks
  // the primary accepted.
  PrimaryPointerGestureRecognizer::acceptGesture(primaryPointer());
  if (const Callbacks* c = callbacksFor(initialButtons_)) {
    if (c->onLongPressStart) c->onLongPressStart({initialGlobalPosition(), initialLocalPosition()});
    if (c->onLongPress) c->onLongPress();
  }
}

// Giving up before the time is up cancels the reported down here, not in
// rejectGesture: a long press alone in its arena has already won it, so
// the arena would never call back.
void LongPressGestureRecognizer::resolve(GestureDisposition disposition) {
  if (disposition == GestureDisposition::rejected) {
    // A rejection after acceptance only resets, and reset clears sentDown_, so no cancel is
    // reported once the long press has started.
    if (accepted_) reset();
    else checkCancel();
  }
  PrimaryPointerGestureRecognizer::resolve(disposition);
}

// Winning the arena means little here (a lone recogniser wins at once);
// only the deadline makes a long press.
void LongPressGestureRecognizer::acceptGesture(int) {}

void LongPressGestureRecognizer::rejectGesture(int pointer) {
  if (pointer == primaryPointer() && state() == GestureRecognizerState::possible) {
    checkCancel();
    reset();
  }
  PrimaryPointerGestureRecognizer::rejectGesture(pointer);
}

void LongPressGestureRecognizer::checkCancel() {
  if (!sentDown_) return;
  sentDown_ = false;
  if (const Callbacks* c = callbacksFor(initialButtons_); c && c->onLongPressCancel) c->onLongPressCancel();
}

void LongPressGestureRecognizer::reset() {
  accepted_ = false;
  sentDown_ = false;
  velocity_.reset();
}

}  // namespace ui
