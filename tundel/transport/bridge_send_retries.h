// Retries of protocol packets that a bridge refused because the Python side
// had not registered its handler yet: each refused packet is tried again
// every 50 ms on a timer, and dropped with a notice after 30 s. The retries
// belong to the bridge, not to one channel: they outlive a disconnect.
#pragma once

#include "tundel/backend/session_clock.h"
#include "tundel/transport/message_bridge.h"

#include <QByteArray>

#include <list>
#include <memory>

namespace tundel {

class BridgeSendRetries {
 public:
  static constexpr int64_t kIntervalMs = 50;
  static constexpr int64_t kGiveUpAfterMs = 30'000;

  // `bridge` is not kept alive by the retries.
  BridgeSendRetries(std::weak_ptr<MessageBridge> bridge, std::shared_ptr<SessionClock> clock);

  // Starts retrying `packet` on its own timer.
  void retry(QByteArray packet);
  size_t pending() const { return retries_.size(); }

 private:
  struct Retry {
    QByteArray packet;
    int64_t startedMs;
    std::unique_ptr<SessionTimer> timer;
  };
  void schedule(std::list<Retry>::iterator retry);
  void tryAgain(std::list<Retry>::iterator retry);

  std::weak_ptr<MessageBridge> bridge_;
  std::shared_ptr<SessionClock> clock_;
  std::list<Retry> retries_;
};

}  // namespace tundel
