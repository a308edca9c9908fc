// Animations: a value that changes over time with listeners for the value
// and for the status (dismissed at the start, forward, reverse, completed).
// Controllers produce them; CurvedAnimation and tweens derive new ones.
// Next: animation_controller.h, tween.h.
#pragma once

#include "ui/animation/curves.h"
#include "ui/foundation/change_notifier.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

enum class AnimationStatus { dismissed, forward, reverse, completed };

template <typename T>
class Animation : public ChangeNotifier {
 public:
  virtual T value() const = 0;
  virtual AnimationStatus status() const = 0;
  bool isDismissed() const { return status() == AnimationStatus::dismissed; }
  bool isCompleted() const { return status() == AnimationStatus::completed; }
  bool isAnimating() const { return status() == AnimationStatus::forward || status() == AnimationStatus::reverse; }

  using StatusListener = std::function<void(AnimationStatus)>;
  ListenerId addStatusListener(StatusListener fn) {
    statusListeners_.push_back({nextStatusId_, std::move(fn)});
    return nextStatusId_++;
  }
  void removeStatusListener(ListenerId id) {
    for (auto& l : statusListeners_) {
      if (l.id == id) l.fn = nullptr;
    }
  }

 protected:
  void notifyStatusListeners(AnimationStatus status) {
    // Copy: a listener may add or remove listeners, or destroy this.
    const auto listeners = statusListeners_;
    std::weak_ptr<bool> alive = alive_;
    for (const auto& l : listeners) {
      if (alive.expired()) return;
      if (l.fn && isStatusListenerLive(l.id)) l.fn(status);
    }
    if (alive.expired()) return;
    statusListeners_.erase(std::remove_if(statusListeners_.begin(), statusListeners_.end(),
                                          [](const StatusEntry& e) { return !e.fn; }),
                           statusListeners_.end());
  }

 private:
  bool isStatusListenerLive(ListenerId id) const {
    for (const auto& l : statusListeners_) {
      if (l.id == id) return bool(l.fn);
    }
    return false;
  }
  struct StatusEntry {
    ListenerId id;
    StatusListener fn;
  };
  std::vector<StatusEntry> statusListeners_;
  ListenerId nextStatusId_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

using DoubleAnimation = Animation<double>;

// A fixed value.
class ConstantAnimation final : public Animation<double> {
 public:
  explicit ConstantAnimation(double v, AnimationStatus s = AnimationStatus::completed) : value_(v), status_(s) {}
  double value() const override { return value_; }
  AnimationStatus status() const override { return status_; }

 private:
  double value_;
  AnimationStatus status_;
};

// `parent` through a curve; `reverseCurve` (when set) on the way back.
// Forwards the parent's listeners by re-notifying its own.
class CurvedAnimation final : public Animation<double> {
 public:
  CurvedAnimation(std::shared_ptr<Animation<double>> parent, CurveRef curve, CurveRef reverseCurve = nullptr);
  ~CurvedAnimation() override;
  double value() const override;
  AnimationStatus status() const override { return parent_->status(); }
  void setCurve(CurveRef curve) { curve_ = std::move(curve); }

 private:
  std::shared_ptr<Animation<double>> parent_;
  CurveRef curve_;
  CurveRef reverseCurve_;
  ListenerId valueId_ = 0;
  ListenerId statusId_ = 0;
  // The direction the parent's current (or last) run started in.
  AnimationStatus direction_ = AnimationStatus::forward;
  bool running_ = false;
};

}  // namespace ui
