// The backend channel of production mode: protocol packets over a bridge to
// the Python program running in this process. One bridge message is one
// packet. A packet the Python side does not take yet (no handler) is retried
// by the bridge's retries. The bridge stays open across reconnects: each
// connection attempt gets a new channel on the same bridge.
// Read next: message_bridge.h, bridge_send_retries.h.
#pragma once

#include "tundel/protocol/protocol_limits.h"
#include "tundel/transport/backend_channel.h"
#include "tundel/transport/bridge_send_retries.h"
#include "tundel/transport/message_bridge.h"

#include <memory>
#include <optional>

namespace tundel {

class HeskBridgeBackendChannel final : public TundelBackendChannel {
 public:
  // `bridge` must outlive the channel; `retries` belong to the bridge. A
  // packet over `maxPacketLength` ends the channel with a protocol failure.
  HeskBridgeBackendChannel(MessageBridge& bridge, std::shared_ptr<BridgeSendRetries> retries,
                           DisconnectHandler onDisconnect, PacketHandler onPacket,
                           uint32_t maxPacketLength = ProtocolLimits::maxPacketLength);
  ~HeskBridgeBackendChannel() override;

  QCoro::Task<> connect() override;
  void send(const QByteArray& packet) override;
  void disconnect() override;
  bool isLocalConnection() const override { return true; }
  // The bridge is reused at once: nothing to wait for.
  int defaultReconnectIntervalMs() const override { return 0; }
  std::string protocolFailure() const override { return protocolFailure_; }

 private:
  void receive(const QByteArray& packet);

  MessageBridge& bridge_;
  std::shared_ptr<BridgeSendRetries> retries_;
  DisconnectHandler onDisconnect_;
  PacketHandler onPacket_;
  std::optional<MessageBridge::ListenerId> subscription_;
  uint32_t maxPacketLength_;
  std::string protocolFailure_;
};

}  // namespace tundel
