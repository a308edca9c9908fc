// Recogniser bases. GestureRecognizer: joins arenas for the pointers it is
// given (filtered by device kind). OneSequenceGestureRecognizer: tracks its
// pointers through the router and resolves its arena entries together.
// PrimaryPointerGestureRecognizer: one primary pointer, an optional deadline
// and slop limits (taps and long presses).
// Next: tap.h, long_press.h, drag.h, scale.h.
#pragma once

#include "ui/gestures/gesture_arena.h"
#include "ui/gestures/gesture_binding.h"
#include "ui/gestures/gesture_constants.h"

#include <map>
#include <optional>
#include <set>

namespace ui {

class GestureRecognizer : public GestureArenaMember {
 public:
  explicit GestureRecognizer(GestureBinding& binding) : binding_(&binding) {}
  ~GestureRecognizer() override;
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  // Device kinds this recogniser accepts; nothing means all.
  void setSupportedDevices(std::optional<std::set<PointerDeviceKind>> kinds) { supported_ = std::move(kinds); }
  // Offers a pointer down (in the receiver's local view). Joins its arena
  // when allowed.
  void addPointer(const PointerEvent& down);
  // Offers a trackpad pan-zoom start; only scale recognisers take it.
  virtual void addPointerPanZoom(const PointerEvent& start) { (void)start; }
  virtual bool isPointerAllowed(const PointerEvent& down) const;
  GestureBinding& binding() const { return *binding_; }

 protected:
  virtual void addAllowedPointer(const PointerEvent& down) = 0;

 private:
  GestureBinding* binding_;
  std::optional<std::set<PointerDeviceKind>> supported_;
};

class OneSequenceGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  ~OneSequenceGestureRecognizer() override;
  void acceptGesture(int pointer) override { (void)pointer; }
  void rejectGesture(int pointer) override { (void)pointer; }

 protected:
  virtual void handleEvent(const PointerEvent& event) = 0;
  // Called once the last tracked pointer is released.
  virtual void didStopTrackingLastPointer(int pointer) = 0;
  void startTrackingPointer(int pointer, const Matrix4& transform);
  void stopTrackingPointer(int pointer);
  void stopTrackingIfPointerNoLongerDown(const PointerEvent& event);
  // Accepts or rejects every pointer this recogniser joined.
  virtual void resolve(GestureDisposition disposition);
  void resolvePointer(int pointer, GestureDisposition disposition);
  bool isTracking(int pointer) const { return tracked_.count(pointer) != 0; }
  int trackedCount() const { return int(tracked_.size()); }
  // Stops tracking without telling anyone (destruction).
  void stopAll();

 private:
  std::map<int, GestureArenaEntry> entries_;
  std::set<int> tracked_;
};

enum class GestureRecognizerState { ready, possible, defunct };

class PrimaryPointerGestureRecognizer : public OneSequenceGestureRecognizer {
 public:
  PrimaryPointerGestureRecognizer(GestureBinding& binding, std::optional<Duration> deadline,
                                  std::optional<double> preAcceptSlop, std::optional<double> postAcceptSlop)
      : OneSequenceGestureRecognizer(binding), deadline_(deadline), preAcceptSlop_(preAcceptSlop),
        postAcceptSlop_(postAcceptSlop) {}
  ~PrimaryPointerGestureRecognizer() override;

  void acceptGesture(int pointer) override;
  void rejectGesture(int pointer) override;
  GestureRecognizerState state() const { return state_; }

 protected:
  void addAllowedPointer(const PointerEvent& down) override;
  void handleEvent(const PointerEvent& event) override;
  void didStopTrackingLastPointer(int pointer) override;
  virtual void handlePrimaryPointer(const PointerEvent& event) = 0;
  // The deadline passed while the pointer was still possible.
  virtual void didExceedDeadline() {}
  void setDeadline(std::optional<Duration> d) { deadline_ = d; }

  int primaryPointer() const { return primaryPointer_; }
  Offset initialGlobalPosition() const { return initialGlobal_; }
  Offset initialLocalPosition() const { return initialLocal_; }
  void stopTimer();

 private:
  std::optional<Duration> deadline_;
  std::optional<double> preAcceptSlop_;
  std::optional<double> postAcceptSlop_;
  GestureRecognizerState state_ = GestureRecognizerState::ready;
  int primaryPointer_ = -1;
  Offset initialGlobal_ = {};
  Offset initialLocal_ = {};
  bool primaryAccepted_ = false;
  int timer_ = 0;
};

}  // namespace ui
