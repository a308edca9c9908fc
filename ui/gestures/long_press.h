// Long press: a pointer held still (within the touch slop) for the press
// duration, 500 ms by default. Reports down at once, start when the time is
// up, move updates with the offset from the origin, and end with the
// release velocity; for the primary, secondary and tertiary buttons.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/gesture_recognizer.h"

#include <functional>

namespace ui {

class LongPressGestureRecognizer final : public PrimaryPointerGestureRecognizer {
 public:
  explicit LongPressGestureRecognizer(GestureBinding& binding, Duration duration = kLongPressTimeout)
      : PrimaryPointerGestureRecognizer(binding, duration, kTouchSlop, std::nullopt) {}
  void setDuration(Duration d) { setDeadline(d); }

  struct Callbacks {
    std::function<void(const LongPressDownDetails&)> onLongPressDown;
    std::function<void()> onLongPressCancel;
    std::function<void()> onLongPress;
    std::function<void(const LongPressStartDetails&)> onLongPressStart;
    std::function<void(const LongPressMoveUpdateDetails&)> onLongPressMoveUpdate;
    std::function<void()> onLongPressUp;
    std::function<void(const LongPressEndDetails&)> onLongPressEnd;
    bool any() const {
      return onLongPressDown || onLongPressCancel || onLongPress || onLongPressStart || onLongPressMoveUpdate ||
             onLongPressUp || onLongPressEnd;
    }
  };
  Callbacks primary;
  Callbacks secondary;
  Callbacks tertiary;

  bool isPointerAllowed(const PointerEvent& down) const override;
  void acceptGesture(int pointer) override;
  void rejectGesture(int pointer) override;

 protected:
  void addAllowedPointer(const PointerEvent& down) override;
  void handlePrimaryPointer(const PointerEvent& event) override;
  void didExceedDeadline() override;
  void resolve(GestureDisposition disposition) override;

 private:
  const Callbacks* callbacksFor(int buttons) const;
  void checkCancel();
  void reset();

  bool accepted_ = false;
  bool sentDown_ = false;
  int initialButtons_ = 0;
  std::optional<VelocityTracker> velocity_;
};

}  // namespace ui
