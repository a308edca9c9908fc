/*
 * Wraps one owned MessageBridge as a data channel. The bridge's port serves as the channel id, and
 * listens, cancels and sends go straight to the bridge. The factory makes a fresh bridge for every
 * open.
 */
#include "tundel/transport/hesk_bridge_data_channel.h"

#include <cassert>
#include <limits>

namespace tundel {

HeskBridgeDataChannel::HeskBridgeDataChannel(std::unique_ptr<MessageBridge> bridge) : bridge_(std::move(bridge)) {
  assert(bridge_->port() > 0 && bridge_->port() <= std::numeric_limits<uint32_t>::max() &&
         "data channel ids are 32-bit: the bridge's port must fit");
}

// Closing on destruction also tells the bridge's listeners that the channel is done.
HeskBridgeDataChannel::~HeskBridgeDataChannel() { close(); }

uint32_t HeskBridgeDataChannel::id() const { return uint32_t(bridge_->port()); }

DataChannelListenerId HeskBridgeDataChannel::listen(FrameHandler onFrame, ClosedHandler onClosed) {
  return bridge_->listen(std::move(onFrame), std::move(onClosed));
}

void HeskBridgeDataChannel::cancel(DataChannelListenerId id) { bridge_->cancel(id); }

// closed_ is checked first because the bridge's send throws after close.
bool HeskBridgeDataChannel::send(const QByteArray& frame) { return !closed_ && bridge_->send(frame); }

void HeskBridgeDataChannel::close() {
  if (closed_) return;
  closed_ = true;
  bridge_->close();
}

std::shared_ptr<DataChannel> HeskBridgeDataChannelFactory::open() {
  return std::make_shared<HeskBridgeDataChannel>(makeBridge_());
}

}  // namespace tundel
