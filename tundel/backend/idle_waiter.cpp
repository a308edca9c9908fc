#include "tundel/backend/idle_waiter.h"

#include <QCoroSignal>

namespace tundel {

void IdleWaiter::complete(const std::string& status, const std::optional<std::string>& error) {
  idleTimer.reset();
  timeoutTimer.reset();
  if (result_) return;
  result_ = ValueMap{{"status", status}, {"error", error ? Value(*error) : Value()}};
  Q_EMIT completed();
}

QCoro::Task<ValueMap> IdleWaiter::awaitResult(std::shared_ptr<IdleWaiter> waiter) {
  if (!waiter->isCompleted()) co_await qCoro(waiter.get(), &IdleWaiter::completed);
  co_return *waiter->result();
}

}  // namespace tundel
