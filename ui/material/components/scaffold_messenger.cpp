#include "ui/material/components/scaffold_messenger.h"

#include "ui/animation/animation_controller.h"
#include "ui/framework/build_context.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"

namespace ui::material {

ScaffoldMessengerState* ScaffoldMessenger::maybeOf(BuildContext& context) {
  return context.findAncestorStateOfType<ScaffoldMessengerState>();
}

std::unique_ptr<StateBase> ScaffoldMessenger::createState() const {
  return std::make_unique<ScaffoldMessengerState>();
}

ScaffoldMessengerState::~ScaffoldMessengerState() = default;

void ScaffoldMessengerState::initState() {
  animation_ = std::make_unique<AnimationController>(*ViewServices::of(context()).tickers,
                                                     AnimationController::Options{
                                                         .duration = ScaffoldMessenger::kTransitionDuration});
  animation_->addListener([this] { setState(); });
  animation_->addStatusListener([this](AnimationStatus status) {
    if (status == AnimationStatus::completed && !hiding_ && !queue_.empty()) {
      // In: start its stay.
      const Duration stay = queue_.front().snackBar->props.duration;
      if (stay > Duration::zero())
        if (TimerQueue* q = ViewServices::of(context()).timers)
          timer_ = q->start(stay, [this] {
            timer_ = 0;
            hideCurrentSnackBar(SnackBarClosedReason::timeout);
          });
    }
    if (status == AnimationStatus::dismissed && hiding_) finishCurrent(pendingReason_);
  });
}

void ScaffoldMessengerState::dispose() {
  cancelTimer();
  animation_.reset();
  queue_.clear();
}

double ScaffoldMessengerState::snackBarProgress() const { return animation_ ? animation_->value() : 0; }

void ScaffoldMessengerState::cancelTimer() {
  if (timer_ && mounted())
    if (const ViewServicesData* s = ViewServices::maybeOf(context()); s && s->timers) s->timers->cancel(timer_);
  timer_ = 0;
}

void ScaffoldMessengerState::showSnackBar(std::shared_ptr<const SnackBar> snackBar, OnClosed onClosed) {
  if (!snackBar) return;
  queue_.push_back({std::move(snackBar), std::move(onClosed)});
  if (queue_.size() == 1) startCurrent();
  setState();
}

void ScaffoldMessengerState::startCurrent() {
  hiding_ = false;
  animation_->forward(0.0);
  if (const auto& onVisible = queue_.front().snackBar->props.onVisible) onVisible();
}

void ScaffoldMessengerState::hideCurrentSnackBar(SnackBarClosedReason reason) {
  if (queue_.empty() || hiding_) return;
  cancelTimer();
  hiding_ = true;
  pendingReason_ = reason;
  if (animation_->value() == 0.0) {
    finishCurrent(reason);
    return;
  }
  animation_->reverse();
}

void ScaffoldMessengerState::removeCurrentSnackBar(SnackBarClosedReason reason) {
  if (queue_.empty()) return;
  cancelTimer();
  animation_->stop();
  animation_->setValue(0.0);
  finishCurrent(reason);
}

void ScaffoldMessengerState::clearSnackBars() {
  if (queue_.empty()) return;
  // Queued ones never showed; they close without a word, as they never began.
  while (queue_.size() > 1) queue_.pop_back();
  hideCurrentSnackBar(SnackBarClosedReason::hide);
}

void ScaffoldMessengerState::finishCurrent(SnackBarClosedReason reason) {
  if (queue_.empty()) return;
  Entry done = std::move(queue_.front());
  queue_.pop_front();
  hiding_ = false;
  if (!queue_.empty()) startCurrent();
  setState();
  if (done.onClosed) done.onClosed(reason);
}

WidgetRef ScaffoldMessengerState::build(BuildContext&) {
  return make<ScaffoldMessengerScope>({
      .messenger = this,
      .snackBar = queue_.empty() ? nullptr : queue_.front().snackBar,
      .progress = snackBarProgress(),
      .child = widget().props.child,
  });
}

}  // namespace ui::material
