/*
 * Reports a child's laid-out size through "size_change". SizeObserver calls measured during
 * layout; measured skips repeated sizes and moves the report to a post-frame callback. report
 * sends at once, or keeps the newest size and waits on a timer for the rest of the interval. send
 * clears the timer and the pending size and records what was sent and when. dispose sets alive_
 * false, so callbacks that come later do nothing.
 */
#include "tundel/controls/size_change_reporter.h"

#include "tundel/utils/numbers.h"
#include "ui/animation/ticker.h"
#include "ui/input/timer_queue.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/effects/size_observer.h"
#include "ui/framework/view_services.h"

#include <algorithm>
#include <chrono>

namespace tundel {

std::unique_ptr<ui::StateBase> SizeChangeReporter::createState() const {
  return std::make_unique<SizeChangeReporterState>();
}

ui::WidgetRef SizeChangeReporterState::build(ui::BuildContext&) {
  return ui::make<ui::SizeObserver>({
      .onSize = [this](ui::Size size) { measured(size); },
      .child = widget().props.child,
  });
}

void SizeChangeReporterState::dispose() {
  *alive_ = false;
  cancelTimer();
}

int64_t SizeChangeReporterState::nowMs() const {
  const ui::TimerQueue& timers = *ui::ViewServices::of(context()).timers;
  return std::chrono::duration_cast<std::chrono::milliseconds>(timers.clock().now()).count();
}

// An unchanged size schedules nothing, so repeated layouts cost no callback.
void SizeChangeReporterState::measured(ui::Size size) {
  // Called during layout: the report waits for the end of the frame.
  if (lastMeasured_ == size) return;
  lastMeasured_ = size;
  std::weak_ptr<bool> alive = alive_;
  ui::ViewServices::of(context()).tickers->scheduler().addPostFrameCallback([this, alive, size](ui::Duration) {
    // The state may have been disposed before the frame ends.
    if (auto a = alive.lock(); a && *a) report(size);
  });
}

void SizeChangeReporterState::report(ui::Size size) {
  const Control& control = *widget().props.control;
  // Nothing happens without a handler, and a size equal to the last one sent is not sent again.
  if (!control.hasEventHandler("size_change") || lastSent_ == size) return;
  const int64_t now = nowMs();
  const int64_t interval = getParsedInt(control, "size_change_interval").value_or(10);
  const int64_t sinceLast = now - lastSentMs_;
  // Sends at once on the first report, when the interval is below 1 (no throttling), or when a
  // whole interval has passed. With interval 10 and a send at 100, a size at 104 waits 6 ms;
  // another at 107 replaces it and restarts the wait with 3 ms.
  if (!lastSent_ || interval < 1 || sinceLast >= interval) {
    send(size, now);
    return;
  }
  pending_ = size;
  cancelTimer();
  std::weak_ptr<bool> alive = alive_;
  const auto wait = std::chrono::milliseconds(std::max<int64_t>(interval - sinceLast, 0));
  timers_ = ui::ViewServices::of(context()).timers;
  timer_ = timers_->start(wait, [this, alive] {
    auto a = alive.lock();
    if (!a || !*a) return;
    timer_ = 0;
    // The handler may have been removed while the timer ran.
    if (pending_ && widget().props.control->hasEventHandler("size_change")) send(*pending_, nowMs());
  });
}

// Clearing the timer and the pending size first stops a waiting size from going out after this
// one.
void SizeChangeReporterState::send(ui::Size size, int64_t nowMs) {
  cancelTimer();
  pending_.reset();
  lastSent_ = size;
  lastSentMs_ = nowMs;
  widget().props.control->triggerEvent("size_change", ValueMap{{"w", size.width}, {"h", size.height}});
}

void SizeChangeReporterState::cancelTimer() {
  if (timer_ == 0) return;
  timers_->cancel(timer_);
  timer_ = 0;
}

}  // namespace tundel
