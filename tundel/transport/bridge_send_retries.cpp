#include "tundel/transport/bridge_send_retries.h"

#include "ui/foundation/debug_print.h"

namespace tundel {

BridgeSendRetries::BridgeSendRetries(std::weak_ptr<MessageBridge> bridge, std::shared_ptr<SessionClock> clock)
    : bridge_(std::move(bridge)), clock_(std::move(clock)) {}

void BridgeSendRetries::retry(QByteArray packet) {
  retries_.push_back(Retry{std::move(packet), clock_->nowMs(), nullptr});
  schedule(std::prev(retries_.end()));
}

// A timer, not a loop: a bridge whose handler never comes costs one wake-up
// per packet every 50 ms and nothing in between.
void BridgeSendRetries::schedule(std::list<Retry>::iterator retry) {
  retry->timer = clock_->startTimer(std::chrono::milliseconds(kIntervalMs), [this, retry] { tryAgain(retry); });
}

void BridgeSendRetries::tryAgain(std::list<Retry>::iterator retry) {
  auto bridge = bridge_.lock();
  if (!bridge || bridge->isClosed() || bridge->send(retry->packet)) {
    retries_.erase(retry);
    return;
  }
  if (clock_->nowMs() - retry->startedMs > kGiveUpAfterMs) {
    ui::debugPrint("PythonBridge send timed out: Python handler never registered.");
    retries_.erase(retry);
    return;
  }
  schedule(retry);
}

}  // namespace tundel
