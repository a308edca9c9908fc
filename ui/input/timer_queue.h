// One-shot timers measured on the view's clock (long-press deadlines,
// double-tap windows, hover delays). Hosts fire them: the test host when the
// fake clock advances, the window host from one QTimer armed for the next
// deadline, so tests never sleep.
#pragma once

#include "ui/scheduler/clock.h"

#include <functional>
#include <map>
#include <optional>

namespace ui {

class TimerQueue {
 public:
  explicit TimerQueue(const Clock& clock) : clock_(&clock) {}
  const Clock& clock() const { return *clock_; }

  // Runs `fn` once `delay` from now. Returns an id for cancel (never 0).
  int start(Duration delay, std::function<void()> fn);
  void cancel(int id);
  bool isActive(int id) const { return timers_.count(id) != 0; }
  // The earliest deadline, if any timer is pending.
  std::optional<Duration> nextDeadline() const;
  // Fires, in deadline order, every timer due at the clock's current time
  // (including timers that due ones start with a zero delay).
  void fireDue();
  // Told whenever the earliest deadline may have changed (hosts re-arm).
  void setOnChanged(std::function<void()> fn) { onChanged_ = std::move(fn); }

 private:
  struct Timer {
    Duration deadline{0};
    long sequence = 0;
    std::function<void()> fn;
  };
  const Clock* clock_;
  std::map<int, Timer> timers_;
  int nextId_ = 1;
  long sequence_ = 0;
  std::function<void()> onChanged_;
};

}  // namespace ui
