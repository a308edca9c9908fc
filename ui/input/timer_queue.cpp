/*
 * Keeps one-shot timers in a map keyed by id, with deadlines on the shared clock and a start
 * sequence that breaks ties. start, cancel and fireDue tell the host through onChanged_ when the
 * earliest deadline may have moved.
 */
#include "ui/input/timer_queue.h"

namespace ui {

int TimerQueue::start(Duration delay, std::function<void()> fn) {
  const int id = nextId_++;
  // Keeps ids positive by restarting at 1.
  if (nextId_ <= 0) nextId_ = 1;
  // Negative delays are clamped to zero, so the timer is due at once.
  timers_[id] = {clock_->now() + std::max(delay, Duration{0}), sequence_++, std::move(fn)};
  if (onChanged_) onChanged_();
  return id;
}

void TimerQueue::cancel(int id) {
  if (timers_.erase(id) && onChanged_) onChanged_();
}

std::optional<Duration> TimerQueue::nextDeadline() const {
  std::optional<Duration> best;
  for (const auto& [id, t] : timers_) {
    if (!best || t.deadline < *best) best = t.deadline;
  }
  return best;
}

void TimerQueue::fireDue() {
  const Duration now = clock_->now();
  // Rescans after each call, so timers that callbacks start, if already due by the captured now,
  // fire in the same pass. Equal deadlines fire in start order.
  for (;;) {
    auto due = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.deadline > now) continue;
      if (due == timers_.end() || it->second.deadline < due->second.deadline ||
          (it->second.deadline == due->second.deadline && it->second.sequence < due->second.sequence)) {
        due = it;
      }
    }
    if (due == timers_.end()) break;
    // The timer is erased before its callback runs, so a callback that cancels or restarts its own
    // id is handled.
    auto fn = std::move(due->second.fn);
    timers_.erase(due);
    if (fn) fn();
  }
  if (onChanged_) onChanged_();
}

}  // namespace ui
