/*
 * ProxyAnimation relays the value and status notifications of whichever parent it holds, and keeps
 * the last parent's value and status once it is cleared. ReverseAnimation subscribes to one parent
 * for its whole life and mirrors each status through reversed().
 */
#include "ui/animation/proxy_animation.h"

namespace ui {

namespace {

AnimationStatus reversed(AnimationStatus s) {
  switch (s) {
    case AnimationStatus::dismissed: return AnimationStatus::completed;
    case AnimationStatus::completed: return AnimationStatus::dismissed;
    case AnimationStatus::forward: return AnimationStatus::reverse;
    case AnimationStatus::reverse: return AnimationStatus::forward;
  }
  return s;
}

}  // namespace

ProxyAnimation::~ProxyAnimation() { unsubscribe(); }

void ProxyAnimation::unsubscribe() {
  if (!parent_) return;
  parent_->removeListener(valueId_);
  parent_->removeStatusListener(statusId_);
}

void ProxyAnimation::setParent(std::shared_ptr<Animation<double>> parent) {
  // The same parent again has nothing to resubscribe and no change to report.
  if (parent == parent_) return;
  // These are captured before the swap so that listeners hear only a real change. For example,
  // swapping to a parent with the same value and status notifies nobody.
  const double oldValue = value();
  const AnimationStatus oldStatus = status();
  // The outgoing parent's value and status become the fixed ones, so a null parent goes on showing
  // where it was.
  if (parent_) {
    fixed_ = parent_->value();
    fixedStatus_ = parent_->status();
  }
  unsubscribe();
  parent_ = std::move(parent);
  if (parent_) {
    valueId_ = parent_->addListener([this] { notifyListeners(); });
    statusId_ = parent_->addStatusListener([this](AnimationStatus s) { notifyStatusListeners(s); });
  }
  if (value() != oldValue) notifyListeners();
  if (status() != oldStatus) notifyStatusListeners(status());
}

ReverseAnimation::ReverseAnimation(std::shared_ptr<Animation<double>> parent) : parent_(std::move(parent)) {
  valueId_ = parent_->addListener([this] { notifyListeners(); });
  statusId_ = parent_->addStatusListener([this](AnimationStatus s) { notifyStatusListeners(reversed(s)); });
}

ReverseAnimation::~ReverseAnimation() {
  parent_->removeListener(valueId_);
  parent_->removeStatusListener(statusId_);
}

AnimationStatus ReverseAnimation::status() const { return reversed(parent_->status()); }

}  // namespace ui
