// Data channels: numbered, bidirectional streams of byte strings beside a
// session's message stream, for bulk binary data (raw image frames, raster
// chart frames). Controls open them through the session's factory.
// Read next: data_channel_muxed.h (frames over the backend channel).
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>

namespace tundel {

// Identifies one subscription to a channel's frames; 0 is never handed out.
using DataChannelListenerId = uint64_t;

class DataChannel {
 public:
  using FrameHandler = std::function<void(const QByteArray& frame)>;
  using ClosedHandler = std::function<void()>;

  virtual ~DataChannel() = default;

  // The number the backend addresses the channel by.
  virtual uint32_t id() const = 0;
  // Subscribes to every frame that arrives, in arrival order; `onClosed`
  // runs once when the channel closes. Any number of subscribers.
  virtual DataChannelListenerId listen(FrameHandler onFrame, ClosedHandler onClosed = {}) = 0;
  virtual void cancel(DataChannelListenerId id) = 0;
  // Hands one frame on; false (and nothing sent) when the channel is closed.
  virtual bool send(const QByteArray& frame) = 0;
  // Idempotent; frames arriving afterwards are ignored.
  virtual void close() = 0;
  virtual bool isClosed() const = 0;
};

class DataChannelFactory {
 public:
  virtual ~DataChannelFactory() = default;
  // A new open channel; its owner closes it.
  virtual std::shared_ptr<DataChannel> open() = 0;
};

}  // namespace tundel
