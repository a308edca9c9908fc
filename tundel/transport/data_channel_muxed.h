// ProtocolMuxedDataChannel and its factory: data channels whose frames travel
// over the session's own backend channel as packets of type 1 (the id as a
// little-endian u32, then the bytes). Ids start at 1 and are never reused
// within a session. Read next: data_channel.h, data_channel_host.h.
#pragma once

#include "tundel/transport/data_channel.h"
#include "tundel/transport/data_channel_host.h"

#include <vector>

namespace tundel {

class ProtocolMuxedDataChannel final : public DataChannel,
                                       public std::enable_shared_from_this<ProtocolMuxedDataChannel> {
  struct Private {
    explicit Private() = default;
  };

 public:
  // A channel registered with `host` under `id`. The host is not owned; a
  // channel that outlives it drops what it sends.
  static std::shared_ptr<ProtocolMuxedDataChannel> create(std::weak_ptr<DataChannelHost> host, uint32_t id);
  ProtocolMuxedDataChannel(Private, std::weak_ptr<DataChannelHost> host, uint32_t id);
  ~ProtocolMuxedDataChannel() override;

  uint32_t id() const override { return id_; }
  DataChannelListenerId listen(FrameHandler onFrame, ClosedHandler onClosed = {}) override;
  void cancel(DataChannelListenerId id) override;
  // Builds the frame packet and hands it to the host's raw send.
  bool send(const QByteArray& frame) override;
  // The first call unregisters the channel and tells the listeners.
  void close() override;
  bool isClosed() const override { return closed_; }

  // An incoming frame, from the session's packet handler; ignored once closed.
  void deliver(const QByteArray& frame);

 private:
  struct Listener {
    DataChannelListenerId id;
    FrameHandler onFrame;
    ClosedHandler onClosed;
  };

  std::weak_ptr<DataChannelHost> host_;
  uint32_t id_;
  bool closed_ = false;
  DataChannelListenerId nextListenerId_ = 1;
  std::vector<Listener> listeners_;
};

class ProtocolMuxedDataChannelFactory final : public DataChannelFactory {
 public:
  explicit ProtocolMuxedDataChannelFactory(std::weak_ptr<DataChannelHost> host) : host_(std::move(host)) {}

  // Takes the next id (1, 2, 3...), creates the channel and registers it.
  std::shared_ptr<DataChannel> open() override;

 private:
  std::weak_ptr<DataChannelHost> host_;
  uint32_t nextId_ = 1;
};

}  // namespace tundel
