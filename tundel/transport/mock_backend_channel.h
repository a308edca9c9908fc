// TundelMockBackendChannel: a development backend with no transport, chosen
// by the page URL "mock". After connecting it plays a fixed scenario: a
// register-client response with a small page, then a patch. Its messages are
// real encoded packets. Read next: backend_channel.h, tundel/protocol/packet.h.
#pragma once

#include "tundel/transport/backend_channel.h"

#include <QByteArray>

#include <chrono>
#include <vector>

namespace tundel {

class TundelMockBackendChannel final : public TundelBackendChannel {
 public:
  struct Timings {
    std::chrono::milliseconds connectDelay{1000};  // before `connect` completes
    std::chrono::milliseconds patchDelay{3000};    // from the response to the patch
  };

  TundelMockBackendChannel(DisconnectHandler onDisconnect, PacketHandler onPacket);
  // Tests shorten the timings.
  TundelMockBackendChannel(DisconnectHandler onDisconnect, PacketHandler onPacket, Timings timings);
  ~TundelMockBackendChannel() override;

  // Waits connectDelay, then starts the scenario: the register-client
  // response on the next turn of the event loop, the patch patchDelay later.
  QCoro::Task<> connect() override;
  // Only prints the packet's type and length.
  void send(const QByteArray& packet) override;
  // Stops the scenario.
  void disconnect() override;
  bool isLocalConnection() const override { return true; }
  int defaultReconnectIntervalMs() const override { return 200; }

  // The scenario's packets in delivery order: the register-client response,
  // then the patch that sets width and height 300 on control 2.
  static std::vector<QByteArray> scenarioPackets();

 private:
  struct Link;
  static QCoro::Task<> connectLink(std::shared_ptr<Link> link);

  std::shared_ptr<Link> link_;  // shared with a pending connect task
};

}  // namespace tundel
