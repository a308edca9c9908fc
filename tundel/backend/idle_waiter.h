// IdleWaiter: one pending "wait until idle" of an embedded application. It
// completes once with {"status", "error"}: "idle" when patches stopped for
// idleMs and the result was drawn, "timeout", or "error". The session owns
// its timers' start and stop; awaiting code holds the waiter. Read next:
// tundel_backend.h (waitIdle).
#pragma once

#include "tundel/backend/session_clock.h"
#include "tundel/protocol/value.h"

#include <QObject>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <string>

namespace tundel {

class IdleWaiter final : public QObject {
  Q_OBJECT

 public:
  explicit IdleWaiter(int64_t idleMs) : idleMs_(idleMs) {}

  int64_t idleMs() const { return idleMs_; }
  bool isCompleted() const { return result_.has_value(); }
  // {"status": ..., "error": text or nil}, once completed.
  const std::optional<ValueMap>& result() const { return result_; }

  // Cancels both timers and gives the result, the first time only.
  void complete(const std::string& status, const std::optional<std::string>& error = std::nullopt);

  // Awaits the result.
  static QCoro::Task<ValueMap> awaitResult(std::shared_ptr<IdleWaiter> waiter);

  std::unique_ptr<SessionTimer> idleTimer;
  std::unique_ptr<SessionTimer> timeoutTimer;

 Q_SIGNALS:
  void completed();

 private:
  int64_t idleMs_;
  std::optional<ValueMap> result_;
};

}  // namespace tundel
