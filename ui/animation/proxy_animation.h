// An animation that shows another one, which can be swapped at any time
// (a route's secondary animation follows whichever route is above it), or
// a fixed value while it has none. Listeners hear the current parent.
#pragma once

#include "ui/animation/animation.h"

#include <memory>

namespace ui {

class ProxyAnimation final : public Animation<double> {
 public:
  explicit ProxyAnimation(double valueWithoutParent = 0) : fixed_(valueWithoutParent) {}
  ~ProxyAnimation() override;
  // Shows `parent` from now on (null: the value it has now, fixed).
  void setParent(std::shared_ptr<Animation<double>> parent);
  const std::shared_ptr<Animation<double>>& parent() const { return parent_; }
  double value() const override { return parent_ ? parent_->value() : fixed_; }
  AnimationStatus status() const override { return parent_ ? parent_->status() : fixedStatus_; }

 private:
  void unsubscribe();
  std::shared_ptr<Animation<double>> parent_;
  ListenerId valueId_ = 0;
  ListenerId statusId_ = 0;
  double fixed_;
  AnimationStatus fixedStatus_ = AnimationStatus::dismissed;
};

// 1 - the parent's value, with the status reversed.
class ReverseAnimation final : public Animation<double> {
 public:
  explicit ReverseAnimation(std::shared_ptr<Animation<double>> parent);
  ~ReverseAnimation() override;
  double value() const override { return 1.0 - parent_->value(); }
  AnimationStatus status() const override;

 private:
  std::shared_ptr<Animation<double>> parent_;
  ListenerId valueId_ = 0;
  ListenerId statusId_ = 0;
};

}  // namespace ui
