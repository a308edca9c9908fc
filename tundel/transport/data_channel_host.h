// DataChannelHost: what a multiplexed data channel needs from the session
// that carries its frames — a table that routes incoming frames by id, and
// a raw send that bypasses the registration queue. Read next:
// data_channel_muxed.h, tundel/backend/tundel_backend.h (the implementation).
#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace tundel {

class ProtocolMuxedDataChannel;

class DataChannelHost {
 public:
  virtual ~DataChannelHost() = default;
  // Frames for `id` go to `channel` until it is unregistered or released.
  virtual void registerDataChannel(uint32_t id, std::weak_ptr<ProtocolMuxedDataChannel> channel) = 0;
  virtual void unregisterDataChannel(uint32_t id) = 0;
  // Sends a whole packet on the current backend channel; dropped when there
  // is none. Never queued.
  virtual void sendRawPacket(const QByteArray& packet) = 0;
};

}  // namespace tundel
