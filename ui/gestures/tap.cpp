/*
 * Recognizes single taps per button and double taps from pointer events and arena outcomes.
 * TapGestureRecognizer keeps the down and up events of its primary pointer: down fires once,
 * either at the press deadline or on winning the arena, while up and tap fire only when the arena
 * is won and the up has arrived, in whichever order these happen. A rejection or cancel sends
 * cancel only if down was already sent, then clears the per-tap fields. DoubleTapGestureRecognizer
 * joins the arena for each allowed down and routes that pointer's events to itself. On the first
 * up it holds that arena and starts a timeout; a second up near enough accepts both entries, while
 * the timeout, a cancel, too much movement or a rejection resets and releases the held arena.
 */
#include "ui/gestures/tap.h"

namespace ui {

// Maps a single button value to pointers at its four callback members. Any other value, including
// a combination such as primary plus secondary, gives nothing, so such a press is never allowed.
std::optional<TapGestureRecognizer::ButtonCallbacks> TapGestureRecognizer::callbacksFor(int buttons) const {
  switch (buttons) {
    case kPrimaryButton: return ButtonCallbacks{&onTapDown, &onTapUp, &onTap, &onTapCancel};
    case kSecondaryButton:
      return ButtonCallbacks{&onSecondaryTapDown, &onSecondaryTapUp, &onSecondaryTap, &onSecondaryTapCancel};
    case kTertiaryButton:
      return ButtonCallbacks{&onTertiaryTapDown, &onTertiaryTapUp, &onTertiaryTap, &onTertiaryTapCancel};
    default: return std::nullopt;
  }
}

bool TapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
  const auto c = callbacksFor(down.buttons);
  // A button with none of its four callbacks set refuses the pointer, so that press is not tracked
  // at all.
  if (!c || (!*c->down && !*c->tap && !*c->up && !*c->cancel)) return false;
  return PrimaryPointerGestureRecognizer::isPointerAllowed(down);
}

void TapGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
  if (state() == GestureRecognizerState::ready) {
    // A new tap while the last one is unresolved (its up came before the
    // arena decided): drop the stale one.
    if (down_ && up_) reset();
    down_ = down;
  }
  // Only a down recorded above is passed on. When the state is not ready and down_ has been
  // cleared, the pointer is ignored.
  if (down_) PrimaryPointerGestureRecognizer::addAllowedPointer(down);
}

void TapGestureRecognizer::handlePrimaryPointer(const PointerEvent& event) {
  if (event.isUp()) {
    // checkUp fires now only if the arena was already won; otherwise acceptGesture calls it later.
    up_ = event;
    checkUp();
  } else if (event.isCancel()) {
    resolve(GestureDisposition::rejected);
    // Checked after resolve, which may already have sent cancel and reset, clearing the flag, so
    // cancel goes out at most once.
    if (sentTapDown_) checkCancel();
    reset();
  } else if (down_ && event.buttons != down_->buttons) {
    resolve(GestureDisposition::rejected);
    stopTrackingPointer(primaryPointer());
  }
}

void TapGestureRecognizer::resolve(GestureDisposition disposition) {
  // Once the arena was won, a rejection reports cancel (if down went out) and clears the tap
  // before the base resolves.
  if (wonArena_ && disposition == GestureDisposition::rejected) {
    if (sentTapDown_) checkCancel();
    reset();
  }
  PrimaryPointerGestureRecognizer::resolve(disposition);
}

void TapGestureRecognizer::acceptGesture(int pointer) {
  PrimaryPointerGestureRecognizer::acceptGesture(pointer);
  // Down is sent at once if the deadline has not sent it yet. checkUp then fires up and tap if the
  // up already came; otherwise they wait for handlePrimaryPointer.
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
  // The flag is set before the callback runs, so down is sent at most once per tap. The copy keeps
  // the details valid even if the callback resets down_.
  if (sentTapDown_ || !down_) return;
  const PointerEvent down = *down_;
  sentTapDown_ = true;
  if (const auto c = callbacksFor(down.buttons); c && *c->down) {
    (*c->down)({down.position, down.localPosition, down.kind});
  }
}

void TapGestureRecognizer::checkUp() {
  // All three conditions are needed: arena won, up seen and down recorded. The state is copied and
  // reset before calling out, so a repeated call sends nothing. The up callback runs before the
  // tap callback.
  if (!wonArena_ || !up_ || !down_) return;
  const PointerEvent down = *down_;
  const PointerEvent up = *up_;
  reset();
  const auto c = callbacksFor(down.buttons);
  if (!c) return;
  if (*c->up) (*c->up)({up.position, up.localPosition, up.kind});
  if (*c->tap) (*c->tap)();
}

void TapGestureRecognizer::checkCancel() {
  // Uses the recorded down's button; without a recorded down it falls back to the primary
  // callbacks.
  const auto c = callbacksFor(down_ ? down_->buttons : kPrimaryButton);
  if (c && *c->cancel) (*c->cancel)();
}

void TapGestureRecognizer::reset() {
  // Clears only the per-tap fields; the base class's state is left untouched.
  sentTapDown_ = false;
  wonArena_ = false;
  up_.reset();
  down_.reset();
}

// ---- double tap

DoubleTapGestureRecognizer::~DoubleTapGestureRecognizer() {
  // The timeout is cancelled first so its reset cannot run on this object. Routes are then removed
  // for every pointer still tracked.
  stopTimer();
  for (const auto& [pointer, t] : trackers_) binding().router().removeRoute(pointer, this);
  // Leave the arenas first, so releasing the held one cannot call back here.
  binding().arena().forget(this);
  if (firstTap_) binding().arena().release(firstTap_->pointer);
}

// Before a first tap, only a primary-button press with a double-tap callback set is allowed. Once
// a first tap is waiting, any down reaches addAllowedPointer, which filters it by distance, time
// and button.
bool DoubleTapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
  if (!firstTap_) {
    if (down.buttons != kPrimaryButton) return false;
    if (!onDoubleTapDown && !onDoubleTap && !onDoubleTapCancel) return false;
  }
  return GestureRecognizer::isPointerAllowed(down);
}

void DoubleTapGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
  if (firstTap_) {
    // A second down farther than kDoubleTapSlop from the first tap's global position never joins
    // the arena, and the first tap keeps waiting.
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
  // Each tracked down stops the timeout, so a waiting first tap cannot expire while its second
  // down is still pressed. Events are routed using the down's transform.
  stopTimer();
  Tracker t{down.pointer, binding().arena().add(down.pointer, this), down.position, down.timeStamp, down.buttons};
  trackers_[down.pointer] = t;
  binding().router().addRoute(
      down.pointer, this, [this](const PointerEvent& e) { handleEvent(e); }, down.transform);
}

void DoubleTapGestureRecognizer::handleEvent(const PointerEvent& event) {
  auto it = trackers_.find(event.pointer);
  if (it == trackers_.end()) return;
  // Copied because registerFirstTap, registerSecondTap and reject all erase it from trackers_.
  const Tracker tracker = it->second;
  if (event.isUp()) {
    // The first up among tracked pointers becomes the first tap. With a first tap already waiting,
    // an up completes the double tap.
    if (!firstTap_) registerFirstTap(tracker);
    else registerSecondTap(tracker);
  } else if (event.isMove()) {
    if ((event.position - tracker.initialGlobal).distance() > kDoubleTapTouchSlop) reject(tracker);
  } else if (event.isCancel()) {
    reject(tracker);
  }
}

void DoubleTapGestureRecognizer::registerFirstTap(Tracker tracker) {
  // Holding keeps this pointer's arena unresolved after its up until the second tap or the timeout
  // decides. Routing for it stops, and any other pointers still tracked are rejected.
  stopTimer();
  timer_ = binding().timers().start(kDoubleTapTimeout, [this] {
    // Zeroed before reset, so stopTimer inside reset does not cancel a timer that has already
    // fired.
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
  // firstTap_ and the timer are cleared before anything resolves. Both entries are then accepted,
  // the held arena is released, and onDoubleTap runs last, after all tracking is cleared.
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

void DoubleTapGestureRecognizer::reject(Tracker tracker) {
  trackers_.erase(tracker.pointer);
  // A rejected first tap is handled by reset, which rejects and releases its held entry.
  if (firstTap_ && tracker.pointer == firstTap_->pointer) {
    reset();
    return;
  }
  tracker.entry.resolve(GestureDisposition::rejected);
  freeze(tracker);
  // A rejected second tap reports cancel. Once no other pointers remain, the waiting first tap is
  // dropped too.
  if (firstTap_) {
    if (onDoubleTapCancel) onDoubleTapCancel();
    if (trackers_.empty()) reset();
  }
}

void DoubleTapGestureRecognizer::rejectGesture(int pointer) {
  // Live trackers are searched first, then the held first tap, which is no longer in trackers_.
  if (auto it = trackers_.find(pointer); it != trackers_.end()) {
    reject(it->second);
  } else if (firstTap_ && firstTap_->pointer == pointer) {
    reject(*firstTap_);
  }
}

void DoubleTapGestureRecognizer::reset() {
  stopTimer();
  if (firstTap_) {
    // Cancel is reported only while a second down is being tracked.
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
  // The map is moved out before any entry is resolved, so a callback into this object sees an
  // empty map rather than the one being iterated.
  auto trackers = std::move(trackers_);
  trackers_.clear();
  for (const auto& [pointer, t] : trackers) {
    t.entry.resolve(GestureDisposition::rejected);
    freeze(t);
  }
}

void DoubleTapGestureRecognizer::stopTimer() {
  // Zero means no timer, so calling this repeatedly is harmless.
  if (timer_) binding().timers().cancel(timer_);
  timer_ = 0;
}

}  // namespace ui
