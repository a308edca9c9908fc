// Drags: vertical, horizontal and free (pan). The pointer must move past
// the slop along the axis (less for a mouse) before the drag claims the
// arena; then start, updates with deltas (and the primary delta along the
// axis), and an end with the release velocity when it was a fling. A
// one-axis drag left alone in the arena still waits for the slop along its
// axis (then starts from the down); passing the slop across its axis first,
// it gives up.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/gesture_recognizer.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace ui {

enum class DragAxis { vertical, horizontal, free };

class DragGestureRecognizer final : public OneSequenceGestureRecognizer {
 public:
  DragGestureRecognizer(GestureBinding& binding, DragAxis axis)
      : OneSequenceGestureRecognizer(binding), axis_(axis) {}
  ~DragGestureRecognizer() override;
  DragAxis axis() const { return axis_; }

  std::function<void(const DragDownDetails&)> onDown;
  std::function<void(const DragStartDetails&)> onStart;
  std::function<void(const DragUpdateDetails&)> onUpdate;
  std::function<void(const DragEndDetails&)> onEnd;
  std::function<void()> onCancel;
  // Drags answer the primary button only, unless this says otherwise.
  int allowedButtons = kPrimaryButton;
  double minFlingVelocity = kMinFlingVelocity;
  double maxFlingVelocity = kMaxFlingVelocity;

  bool isPointerAllowed(const PointerEvent& down) const override;
  void acceptGesture(int pointer) override;
  void rejectGesture(int pointer) override;

 protected:
  void addAllowedPointer(const PointerEvent& down) override;
  void handleEvent(const PointerEvent& event) override;
  void didStopTrackingLastPointer(int pointer) override;

 private:
  enum class State { ready, possible, accepted };
  Offset axisDelta(Offset d) const;
  double crossValue(Offset d) const;
  std::optional<double> primaryValue(Offset d) const;
  bool hasSufficientDistance(PointerDeviceKind kind) const;
  bool movedAcross(PointerDeviceKind kind) const;
  void startFromDown(Duration timeStamp);
  void giveUpAll();
  bool isFling(const VelocityEstimate& estimate, PointerDeviceKind kind) const;
  void giveUpPointer(int pointer);
  void checkEnd(int pointer);

  DragAxis axis_;
  State state_ = State::ready;
  Offset lastGlobal_ = {};
  Offset lastLocal_ = {};
  double globalDistanceMoved_ = 0;  // along the axis, signed
  double crossDistanceMoved_ = 0;   // across a one-axis drag's axis, signed
  // Won the arena by default before moving far enough along the axis.
  bool wonBeforeSlop_ = false;
  Offset downGlobal_ = {};
  Offset downLocal_ = {};
  Duration downTimeStamp_{0};
  Duration lastTimeStamp_{0};
  Duration lastEventTime_{0};  // of the latest event seen (the release at the end)
  int initialButtons_ = 0;
  PointerDeviceKind kind_ = PointerDeviceKind::touch;
  std::map<int, VelocityTracker> velocity_;
  std::set<int> acceptedPointers_;
  std::vector<int> pointerOrder_;  // tracked pointers, oldest first
};

}  // namespace ui
