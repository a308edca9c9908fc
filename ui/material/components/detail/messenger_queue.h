// One kind of message a ScaffoldMessenger shows (snack bars, banners): a
// queue whose front is the current message, animated in, kept for its stay
// (zero: until hidden), animated out, and then reported closed with the
// reason it went. Internal to scaffold_messenger.cpp.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/framework/widget.h"
#include "ui/input/timer_queue.h"

#include <deque>
#include <functional>
#include <memory>

namespace ui::material::detail {

template <class Reason>
class MessengerQueue {
 public:
  struct Entry {
    WidgetRef widget;
    std::function<void(Reason)> onClosed = {};
    Duration stay = Duration::zero();
    std::function<void()> onVisible = {};
  };

  // `changed` runs whenever the current message or its progress changes;
  // a stay that runs out closes with `timeout`.
  MessengerQueue(TickerHost& tickers, TimerQueue* timers, Duration transition, Reason timeout,
                 std::function<void()> changed)
      : animation_(tickers, {.duration = transition}), timers_(timers), timeout_(timeout),
        changed_(std::move(changed)) {
    animation_.addListener([this] { changed_(); });
    animation_.addStatusListener([this](AnimationStatus status) {
      if (status == AnimationStatus::completed && !hiding_ && !queue_.empty()) startStay();
      if (status == AnimationStatus::dismissed && hiding_) finish(pendingReason_);
    });
  }
  ~MessengerQueue() { cancelTimer(); }

  // Queues it; it shows once those before it have closed.
  void show(Entry entry) {
    if (!entry.widget) return;
    queue_.push_back(std::move(entry));
    if (queue_.size() == 1) start();
    changed_();
  }
  // Animates the current one out, then reports `reason`.
  void hide(Reason reason) {
    if (queue_.empty() || hiding_) return;
    cancelTimer();
    hiding_ = true;
    pendingReason_ = reason;
    if (animation_.value() == 0.0) finish(reason);
    else animation_.reverse();
  }
  // Takes the current one away at once.
  void remove(Reason reason) {
    if (queue_.empty()) return;
    cancelTimer();
    // Not through the end of a hide in progress: that would close this one
    // with the hide's reason and then take the next one too.
    hiding_ = false;
    animation_.setValue(0.0);
    finish(reason);
  }
  // Drops the queued ones (they never showed, so nothing is reported for
  // them) and hides the current one.
  void clear(Reason reason) {
    while (queue_.size() > 1) queue_.pop_back();
    hide(reason);
  }

  const WidgetRef& current() const {
    static const WidgetRef none;
    return queue_.empty() ? none : queue_.front().widget;
  }
  // 0 (out of sight) .. 1 (fully in).
  double progress() const { return animation_.value(); }

 private:
  void start() {
    hiding_ = false;
    animation_.forward(0.0);
    if (const auto& onVisible = queue_.front().onVisible) onVisible();
  }

  void startStay() {
    const Duration stay = queue_.front().stay;
    if (stay > Duration::zero() && timers_)
      timer_ = timers_->start(stay, [this] {
        timer_ = 0;
        hide(timeout_);
      });
  }

  void cancelTimer() {
    if (timer_ && timers_) timers_->cancel(timer_);
    timer_ = 0;
  }

  void finish(Reason reason) {
    if (queue_.empty()) return;
    Entry done = std::move(queue_.front());
    queue_.pop_front();
    hiding_ = false;
    if (!queue_.empty()) start();
    changed_();
    if (done.onClosed) done.onClosed(reason);
  }

  std::deque<Entry> queue_;
  AnimationController animation_;
  TimerQueue* timers_;
  Reason timeout_;
  std::function<void()> changed_;
  Reason pendingReason_ = timeout_;
  bool hiding_ = false;
  int timer_ = 0;
};

}  // namespace ui::material::detail
