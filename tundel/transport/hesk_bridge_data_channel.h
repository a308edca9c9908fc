// Data channels in production mode: each channel is a bridge of its own,
// addressed by the Python side with the bridge's port number.
// Read next: data_channel.h, message_bridge.h.
#pragma once

#include "tundel/transport/data_channel.h"
#include "tundel/transport/message_bridge.h"

#include <functional>
#include <memory>

namespace tundel {

class HeskBridgeDataChannel final : public DataChannel {
 public:
  explicit HeskBridgeDataChannel(std::unique_ptr<MessageBridge> bridge);
  ~HeskBridgeDataChannel() override;

  uint32_t id() const override;
  DataChannelListenerId listen(FrameHandler onFrame, ClosedHandler onClosed = {}) override;
  void cancel(DataChannelListenerId id) override;
  // No retry: a frame the Python side does not take is lost.
  bool send(const QByteArray& frame) override;
  void close() override;
  bool isClosed() const override { return closed_; }

 private:
  std::unique_ptr<MessageBridge> bridge_;
  bool closed_ = false;
};

class HeskBridgeDataChannelFactory final : public DataChannelFactory {
 public:
  using BridgeMaker = std::function<std::unique_ptr<MessageBridge>()>;
  explicit HeskBridgeDataChannelFactory(BridgeMaker makeBridge) : makeBridge_(std::move(makeBridge)) {}
  std::shared_ptr<DataChannel> open() override;

 private:
  BridgeMaker makeBridge_;
};

}  // namespace tundel
