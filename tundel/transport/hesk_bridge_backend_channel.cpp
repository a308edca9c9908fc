/*
 * Carries protocol packets over a shared MessageBridge. connect subscribes to the bridge, and each
 * message passes a size check before it reaches the packet handler. When the bridge closes, or a
 * message is too large, the subscription is cleared and the disconnect handler runs. Packets the
 * Python side does not take go to the shared retries. disconnect only cancels this channel's
 * subscription, so the bridge itself stays open.
 */
#include "tundel/transport/hesk_bridge_backend_channel.h"

#include "ui/foundation/debug_print.h"

#include <string>

namespace tundel {

HeskBridgeBackendChannel::HeskBridgeBackendChannel(MessageBridge& bridge, std::shared_ptr<BridgeSendRetries> retries,
                                                   DisconnectHandler onDisconnect, PacketHandler onPacket,
                                                   uint32_t maxPacketLength)
    : bridge_(bridge),
      retries_(std::move(retries)),
      onDisconnect_(std::move(onDisconnect)),
      onPacket_(std::move(onPacket)),
      maxPacketLength_(maxPacketLength) {}

HeskBridgeBackendChannel::~HeskBridgeBackendChannel() { disconnect(); }

QCoro::Task<> HeskBridgeBackendChannel::connect() {
  subscription_ = bridge_.listen([this](const QByteArray& packet) { receive(packet); },
                                 [this] {
                                   // Reset first, since the bridge has already dropped its
                                   // listeners by the time it reports closing, so a later
                                   // disconnect has nothing to cancel.
                                   subscription_.reset();
                                   ui::debugPrint("PythonBridge stream closed.");
                                   // The session may destroy this channel from the handler.
                                   if (auto handler = onDisconnect_) handler();
                                 });
  co_return;
}

void HeskBridgeBackendChannel::receive(const QByteArray& packet) {
  if (packet.size() <= qsizetype(maxPacketLength_)) {
    onPacket_(packet);
    return;
  }
  // The same packet would come again after a reconnect: end the channel with
  // the reason, which the session shows instead of reconnecting.
  protocolFailure_ = "A message exceeds the maximum of " + std::to_string(maxPacketLength_) + " bytes";
  ui::debugPrint("PythonBridge: " + protocolFailure_);
  disconnect();
  // The handler is copied before the call, so it survives if the session destroys this channel
  // inside it.
  if (auto handler = onDisconnect_) handler();
}

void HeskBridgeBackendChannel::send(const QByteArray& packet) {
  if (bridge_.isClosed()) return;
  if (!bridge_.send(packet)) retries_->retry(packet);
}

void HeskBridgeBackendChannel::disconnect() {
  if (subscription_) bridge_.cancel(*std::exchange(subscription_, std::nullopt));
}

}  // namespace tundel
