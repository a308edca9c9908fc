#include "tundel/backend/idle_waiter.h"

namespace tundel {

// Resumed synchronously by complete(), so a result given during dispose
// reaches its waiter before the session goes.
struct IdleWaiter::ResultAwaiter {
  IdleWaiter& waiter;
  bool await_ready() const noexcept { return waiter.isCompleted(); }
  void await_suspend(std::coroutine_handle<> handle) { waiter.waiting_.push_back(handle); }
  ValueMap await_resume() const { return *waiter.result_; }
};

void IdleWaiter::complete(const std::string& status, const std::optional<std::string>& error) {
  idleTimer.reset();
  timeoutTimer.reset();
  if (result_) return;
  result_ = ValueMap{{"status", status}, {"error", error ? Value(*error) : Value()}};
  for (std::coroutine_handle<> handle : std::exchange(waiting_, {})) handle.resume();
}

QCoro::Task<ValueMap> IdleWaiter::awaitResult(std::shared_ptr<IdleWaiter> waiter) {
  co_return co_await ResultAwaiter{*waiter};
}

}  // namespace tundel
