// Scale: the focal point (centre of the pointers), span-based scale
// (overall, horizontal, vertical) and rotation of the line between the first
// two pointers, from touches and from trackpad pan-zoom gestures. Claims the
// arena once the span or the focal point moves past the slop; with a single
// pointer it acts as a pan with scale 1.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/gesture_recognizer.h"

#include <functional>
#include <vector>

namespace ui {

class ScaleGestureRecognizer final : public OneSequenceGestureRecognizer {
 public:
  explicit ScaleGestureRecognizer(GestureBinding& binding) : OneSequenceGestureRecognizer(binding) {}
  ~ScaleGestureRecognizer() override;

  std::function<void(const ScaleStartDetails&)> onStart;
  std::function<void(const ScaleUpdateDetails&)> onUpdate;
  std::function<void(const ScaleEndDetails&)> onEnd;

  void addPointerPanZoom(const PointerEvent& start) override;
  void acceptGesture(int pointer) override;
  void rejectGesture(int pointer) override;

 protected:
  void addAllowedPointer(const PointerEvent& down) override;
  void handleEvent(const PointerEvent& event) override;
  void didStopTrackingLastPointer(int pointer) override;

 private:
  // Tracks a new pointer (touch or trackpad pan-zoom); the first one starts a gesture.
  void beginTracking(const PointerEvent& first);
  enum class State { ready, possible, accepted, started };
  struct PanZoom {
    Offset focal = {};
    Offset pan = {};
    double scale = 1;
    double rotation = 0;
  };
  void update();
  // Takes the current configuration as the new baseline; ends a started
  // gesture when a pointer left. False when an end was sent.
  // The current focal point, spans and rotation line become the baseline.
  void measureFromHere();
  bool reconfigure(int pointer, int countBefore);
  void advance(bool shouldStart, const PointerEvent& event);
  void dispatchStart();
  double scale() const;
  double horizontalScale() const;
  double verticalScale() const;
  double rotation() const;
  int pointerCount() const { return int(locations_.size() + panZooms_.size()); }
  double panZoomScale() const;
  double panZoomRotation() const;

  State state_ = State::ready;
  std::map<int, Offset> locations_;  // global, of touching pointers
  std::vector<int> queue_;           // order the pointers came down
  std::map<int, PanZoom> panZooms_;
  std::map<int, VelocityTracker> velocity_;
  Offset initialFocal_ = {};
  Offset currentFocal_ = {};
  Offset previousFocal_ = {};
  Matrix4 lastTransform_ = {};
  double initialSpan_ = 0, currentSpan_ = 0;
  double initialHSpan_ = 0, currentHSpan_ = 0;
  double initialVSpan_ = 0, currentVSpan_ = 0;
  std::optional<std::pair<Offset, Offset>> initialLine_, currentLine_;
  std::optional<std::pair<int, int>> linePointers_;
  Duration lastTimeStamp_{0};
  PointerDeviceKind kind_ = PointerDeviceKind::touch;
};

}  // namespace ui
