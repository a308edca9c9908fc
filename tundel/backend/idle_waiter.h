// IdleWaiter: one pending "wait until idle" of an embedded application. It
// completes once with {"status", "error"}: "idle" when patches stopped for
// idleMs and the result was drawn, "timeout", or "error". The session starts
// and stops its timers; awaiting code holds the waiter and is resumed
// directly by `complete`. Read next: tundel_backend.h (waitIdle).
#pragma once

#include "tundel/backend/session_clock.h"
#include "tundel/protocol/value.h"

#include <QCoroTask>

#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tundel {

class IdleWaiter final {
 public:
  explicit IdleWaiter(int64_t idleMs) : idleMs_(idleMs) {}
  IdleWaiter(const IdleWaiter&) = delete;
  IdleWaiter& operator=(const IdleWaiter&) = delete;

  int64_t idleMs() const { return idleMs_; }
  bool isCompleted() const { return result_.has_value(); }

  // Cancels both timers and gives the result, the first time only; whoever
  // awaits it resumes before this returns.
  void complete(const std::string& status, const std::optional<std::string>& error = std::nullopt);

  // Awaits the result.
  static QCoro::Task<ValueMap> awaitResult(std::shared_ptr<IdleWaiter> waiter);

  std::unique_ptr<SessionTimer> idleTimer;
  std::unique_ptr<SessionTimer> timeoutTimer;

 private:
  struct ResultAwaiter;

  int64_t idleMs_;
  std::optional<ValueMap> result_;
  std::vector<std::coroutine_handle<>> waiting_;
};

}  // namespace tundel
