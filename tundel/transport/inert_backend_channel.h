// TundelInertBackendChannel: the channel of a session told to use a
// browser-hosted Python runtime, which this client has not; it connects at
// once and never carries anything. Read next: backend_channel.h.
#pragma once

#include "tundel/transport/backend_channel.h"

namespace tundel {

class TundelInertBackendChannel final : public TundelBackendChannel {
 public:
  TundelInertBackendChannel() = default;

  // Completes at once.
  QCoro::Task<> connect() override;
  // Drops the packet.
  void send(const QByteArray&) override {}
  void disconnect() override {}
  bool isLocalConnection() const override { return true; }
  int defaultReconnectIntervalMs() const override { return 10; }
};

}  // namespace tundel
