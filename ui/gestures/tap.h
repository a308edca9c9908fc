// Taps: TapGestureRecognizer reports down (after a short press timeout or
// on winning the arena), up and tap, or cancel, for the primary, secondary
// and tertiary buttons. DoubleTapGestureRecognizer wins when a second tap
// lands within 300 ms and 100 px of the first, holding the first tap's arena
// open meanwhile so a plain tap does not fire for it.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/gesture_recognizer.h"

#include <functional>
#include <memory>

namespace ui {

class TapGestureRecognizer final : public PrimaryPointerGestureRecognizer {
 public:
  explicit TapGestureRecognizer(GestureBinding& binding)
      : PrimaryPointerGestureRecognizer(binding, kPressTimeout, kTouchSlop, kTouchSlop) {}

  std::function<void(const TapDownDetails&)> onTapDown;
  std::function<void(const TapUpDetails&)> onTapUp;
  std::function<void()> onTap;
  std::function<void()> onTapCancel;
  std::function<void(const TapDownDetails&)> onSecondaryTapDown;
  std::function<void(const TapUpDetails&)> onSecondaryTapUp;
  std::function<void()> onSecondaryTap;
  std::function<void()> onSecondaryTapCancel;
  std::function<void(const TapDownDetails&)> onTertiaryTapDown;
  std::function<void(const TapUpDetails&)> onTertiaryTapUp;
  std::function<void()> onTertiaryTap;
  std::function<void()> onTertiaryTapCancel;

  bool isPointerAllowed(const PointerEvent& down) const override;
  void acceptGesture(int pointer) override;
  void rejectGesture(int pointer) override;

 protected:
  void addAllowedPointer(const PointerEvent& down) override;
  void handlePrimaryPointer(const PointerEvent& event) override;
  void didExceedDeadline() override { checkDown(); }
  void resolve(GestureDisposition disposition) override;

 private:
  // The callbacks for one button (pointers into the members above);
  // nothing for a combination of buttons.
  struct ButtonCallbacks {
    const std::function<void(const TapDownDetails&)>* down;
    const std::function<void(const TapUpDetails&)>* up;
    const std::function<void()>* tap;
    const std::function<void()>* cancel;
  };
  std::optional<ButtonCallbacks> callbacksFor(int buttons) const;
  void checkDown();
  void checkUp();
  void checkCancel();
  void reset();

  std::optional<PointerEvent> down_;
  std::optional<PointerEvent> up_;
  bool sentTapDown_ = false;
  bool wonArena_ = false;
};

class DoubleTapGestureRecognizer final : public GestureRecognizer {
 public:
  explicit DoubleTapGestureRecognizer(GestureBinding& binding) : GestureRecognizer(binding) {}
  ~DoubleTapGestureRecognizer() override;

  // The second tap's down, before it is known to be a double tap.
  std::function<void(const TapDownDetails&)> onDoubleTapDown;
  std::function<void()> onDoubleTap;
  std::function<void()> onDoubleTapCancel;

  bool isPointerAllowed(const PointerEvent& down) const override;
  void acceptGesture(int) override {}
  void rejectGesture(int pointer) override;

 protected:
  void addAllowedPointer(const PointerEvent& down) override;

 private:
  struct Tracker {
    int pointer = 0;
    GestureArenaEntry entry;
    Offset initialGlobal = {};
    Duration downTime{0};
    int buttons = 0;
  };
  void trackTap(const PointerEvent& down);
  void handleEvent(const PointerEvent& event);
  void registerFirstTap(Tracker tracker);
  void registerSecondTap(Tracker tracker);
  // By value: the tracker usually lives in trackers_, which this erases.
  void reject(Tracker tracker);
  void reset();
  void freeze(const Tracker& tracker);
  void clearTrackers();
  void stopTimer();

  std::map<int, Tracker> trackers_;
  std::optional<Tracker> firstTap_;
  int timer_ = 0;
};

}  // namespace ui
