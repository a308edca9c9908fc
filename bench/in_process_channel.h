// A channel inside the benchmark's own process: the client's packets are
// counted (the last one kept), and the benchmark hands the backend's packets
// straight to the session's packet handler. No socket, no thread, so only
// the client's own work is timed.
#pragma once

#include "tundel/backend/tundel_backend_options.h"
#include "tundel/transport/backend_channel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace bench {

class InProcessChannel final : public tundel::TundelBackendChannel {
 public:
  explicit InProcessChannel(tundel::PacketHandler onPacket) : onPacket_(std::move(onPacket)) {}

  // The session's channel builder, which reports the channel it made in `made`.
  static tundel::ChannelBuilder builder(InProcessChannel*& made) {
    return [&made](tundel::DisconnectHandler, tundel::PacketHandler onPacket) {
      auto channel = std::make_unique<InProcessChannel>(std::move(onPacket));
      made = channel.get();
      return channel;
    };
  }

  QCoro::Task<> connect() override { co_return; }
  void send(const QByteArray& packet) override {
    last = packet;
    ++sent;
  }
  void disconnect() override { onPacket_ = nullptr; }
  bool isLocalConnection() const override { return true; }
  int defaultReconnectIntervalMs() const override { return 1000; }

  // A packet from the backend, handled before this returns.
  void receive(const QByteArray& packet) {
    if (onPacket_) onPacket_(packet);
  }

  QByteArray last;
  int sent = 0;

 private:
  tundel::PacketHandler onPacket_;
};

// Runs the event loop until `done` holds; false when `deadlineMs` passes first.
inline bool spinUntil(const std::function<bool()>& done, int deadlineMs = 10000) {
  QDeadlineTimer deadline(deadlineMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

}  // namespace bench
