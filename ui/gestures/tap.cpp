#include "ui/gestures/tap.h"

namespace ui {

bool TapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
  switch (down.buttons) {
    case kPrimaryButton:
      if (!onTapDown && !onTap && !onTapUp && !onTapCancel) return false;
      break;
    case kSecondaryButton:
      if (!onSecondaryTapDown && !onSecondaryTap && !onSecondaryTapUp && !onSecondaryTapCancel) return false;
      break;
    case kTertiaryButton:
      if (!onTertiaryTapDown && !onTertiaryTap && !onTertiaryTapUp && !onTertiaryTapCancel) return false;
      break;
    default:
      return false;
  }
  return PrimaryPointerGestureRecognizer::isPointerAllowed(down);
}

void TapGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
  if (state() == GestureRecognizerState::ready) {
    // A new tap while the last one is unresolved (its up came before the
    // arena decided): drop the stale one.
    if (down_ && up_) reset();
    down_ = down;
  }
  if (down_) PrimaryPointerGestureRecognizer::addAllowedPointer(down);
}

void TapGestureRecognizer::handlePrimaryPointer(const PointerEvent& event) {
  if (event.isUp()) {
    up_ = event;
    checkUp();
  } else if (event.isCancel()) {
    resolve(GestureDisposition::rejected);
    if (sentTapDown_) checkCancel();
    reset();
  } else if (down_ && event.buttons != down_->buttons) {
    resolve(GestureDisposition::rejected);
    stopTrackingPointer(primaryPointer());
  }
}

void TapGestureRecognizer::resolve(GestureDisposition disposition) {
  if (wonArena_ && disposition == GestureDisposition::rejected) {
    if (sentTapDown_) checkCancel();
    reset();
  }
  PrimaryPointerGestureRecognizer::resolve(disposition);
}

void TapGestureRecognizer::acceptGesture(int pointer) {
  PrimaryPointerGestureRecognizer::acceptGesture(pointer);
  if (pointer == primaryPointer()) {
    checkDown();
    wonArena_ = true;
    checkUp();
  }
}

void TapGestureRecognizer::rejectGesture(int pointer) {
  PrimaryPointerGestureRecognizer::rejectGesture(pointer);
  if (pointer == primaryPointer()) {
    if (sentTapDown_) checkCancel();
    reset();
  }
}

void TapGestureRecognizer::checkDown() {
  if (sentTapDown_ || !down_) return;
  const PointerEvent down = *down_;
  sentTapDown_ = true;
  const TapDownDetails details{down.position, down.localPosition, down.kind};
  switch (down.buttons) {
    case kPrimaryButton:
      if (onTapDown) onTapDown(details);
      break;
    case kSecondaryButton:
      if (onSecondaryTapDown) onSecondaryTapDown(details);
      break;
    case kTertiaryButton:
      if (onTertiaryTapDown) onTertiaryTapDown(details);
      break;
    default:
      break;
  }
}

void TapGestureRecognizer::checkUp() {
  if (!wonArena_ || !up_ || !down_) return;
  const PointerEvent down = *down_;
  const PointerEvent up = *up_;
  reset();
  const TapUpDetails details{up.position, up.localPosition, up.kind};
  switch (down.buttons) {
    case kPrimaryButton:
      if (onTapUp) onTapUp(details);
      if (onTap) onTap();
      break;
    case kSecondaryButton:
      if (onSecondaryTapUp) onSecondaryTapUp(details);
      if (onSecondaryTap) onSecondaryTap();
      break;
    case kTertiaryButton:
      if (onTertiaryTapUp) onTertiaryTapUp(details);
      if (onTertiaryTap) onTertiaryTap();
      break;
    default:
      break;
  }
}

void TapGestureRecognizer::checkCancel() {
  const int buttons = down_ ? down_->buttons : kPrimaryButton;
  switch (buttons) {
    case kPrimaryButton:
      if (onTapCancel) onTapCancel();
      break;
    case kSecondaryButton:
      if (onSecondaryTapCancel) onSecondaryTapCancel();
      break;
    case kTertiaryButton:
      if (onTertiaryTapCancel) onTertiaryTapCancel();
      break;
    default:
      break;
  }
}

void TapGestureRecognizer::reset() {
  sentTapDown_ = false;
  wonArena_ = false;
  up_.reset();
  down_.reset();
}

// ---- double tap

DoubleTapGestureRecognizer::~DoubleTapGestureRecognizer() {
  stopTimer();
  for (const auto& [pointer, t] : trackers_) binding().router().removeRoute(pointer, this);
  // Leave the arenas first, so releasing the held one cannot call back here.
  binding().arena().forget(this);
  if (firstTap_) binding().arena().release(firstTap_->pointer);
}

bool DoubleTapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
  if (!firstTap_) {
    if (down.buttons != kPrimaryButton) return false;
    if (!onDoubleTapDown && !onDoubleTap && !onDoubleTapCancel) return false;
  }
  return GestureRecognizer::isPointerAllowed(down);
}

void DoubleTapGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
  if (firstTap_) {
    if ((down.position - firstTap_->initialGlobal).distance() > kDoubleTapSlop) return;  // too far: ignore
    if (down.timeStamp - firstTap_->downTime < kDoubleTapMinTime || down.buttons != firstTap_->buttons) {
      // Too soon, or another button: start over with this as the first tap.
      reset();
      if (!isPointerAllowed(down)) return;
    } else if (onDoubleTapDown) {
      onDoubleTapDown({down.position, down.localPosition, down.kind});
    }
  }
  trackTap(down);
}

void DoubleTapGestureRecognizer::trackTap(const PointerEvent& down) {
  stopTimer();
  Tracker t{down.pointer, binding().arena().add(down.pointer, this), down.position, down.timeStamp, down.buttons};
  trackers_[down.pointer] = t;
  binding().router().addRoute(down.pointer, this, [this](const PointerEvent& e) { handleEvent(e); },
                              down.transform);
}

void DoubleTapGestureRecognizer::handleEvent(const PointerEvent& event) {
  auto it = trackers_.find(event.pointer);
  if (it == trackers_.end()) return;
  const Tracker tracker = it->second;
  if (event.isUp()) {
    if (!firstTap_) registerFirstTap(tracker);
    else registerSecondTap(tracker);
  } else if (event.isMove()) {
    if ((event.position - tracker.initialGlobal).distance() > kDoubleTapTouchSlop) reject(tracker);
  } else if (event.isCancel()) {
    reject(tracker);
  }
}

void DoubleTapGestureRecognizer::registerFirstTap(Tracker tracker) {
  stopTimer();
  timer_ = binding().timers().start(kDoubleTapTimeout, [this] {
    timer_ = 0;
    reset();
  });
  binding().arena().hold(tracker.pointer);
  freeze(tracker);
  trackers_.erase(tracker.pointer);
  clearTrackers();
  firstTap_ = tracker;
}

void DoubleTapGestureRecognizer::registerSecondTap(Tracker tracker) {
  const Tracker first = *firstTap_;
  firstTap_.reset();
  stopTimer();
  first.entry.resolve(GestureDisposition::accepted);
  tracker.entry.resolve(GestureDisposition::accepted);
  binding().arena().release(first.pointer);
  freeze(tracker);
  trackers_.erase(tracker.pointer);
  clearTrackers();
  if (onDoubleTap) onDoubleTap();
}

void DoubleTapGestureRecognizer::reject(const Tracker& tracker) {
  trackers_.erase(tracker.pointer);
  if (firstTap_ && tracker.pointer == firstTap_->pointer) {
    reset();
    return;
  }
  tracker.entry.resolve(GestureDisposition::rejected);
  freeze(tracker);
  if (firstTap_) {
    if (onDoubleTapCancel) onDoubleTapCancel();
    if (trackers_.empty()) reset();
  }
}

void DoubleTapGestureRecognizer::rejectGesture(int pointer) {
  if (auto it = trackers_.find(pointer); it != trackers_.end()) {
    reject(it->second);
  } else if (firstTap_ && firstTap_->pointer == pointer) {
    reject(*firstTap_);
  }
}

void DoubleTapGestureRecognizer::reset() {
  stopTimer();
  if (firstTap_) {
    if (!trackers_.empty() && onDoubleTapCancel) onDoubleTapCancel();
    const Tracker first = *firstTap_;
    firstTap_.reset();
    first.entry.resolve(GestureDisposition::rejected);
    binding().arena().release(first.pointer);
  }
  clearTrackers();
}

void DoubleTapGestureRecognizer::freeze(const Tracker& tracker) {
  binding().router().removeRoute(tracker.pointer, this);
}

void DoubleTapGestureRecognizer::clearTrackers() {
  auto trackers = std::move(trackers_);
  trackers_.clear();
  for (const auto& [pointer, t] : trackers) {
    t.entry.resolve(GestureDisposition::rejected);
    freeze(t);
  }
}

void DoubleTapGestureRecognizer::stopTimer() {
  if (timer_) binding().timers().cancel(timer_);
  timer_ = 0;
}

}  // namespace ui
