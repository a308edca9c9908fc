#include "tundel/transport/data_channel_muxed.h"

#include "tundel/protocol/packet.h"

#include <algorithm>

namespace tundel {

std::shared_ptr<ProtocolMuxedDataChannel> ProtocolMuxedDataChannel::create(std::weak_ptr<DataChannelHost> host,
                                                                           uint32_t id) {
  auto channel = std::make_shared<ProtocolMuxedDataChannel>(Private{}, host, id);
  if (auto h = host.lock()) h->registerDataChannel(id, channel);
  return channel;
}

ProtocolMuxedDataChannel::ProtocolMuxedDataChannel(Private, std::weak_ptr<DataChannelHost> host, uint32_t id)
    : host_(std::move(host)), id_(id) {}

// A channel its owner dropped without closing simply expires in the host's
// table (it holds channels weakly), so there is nothing to undo here.
ProtocolMuxedDataChannel::~ProtocolMuxedDataChannel() = default;

DataChannelListenerId ProtocolMuxedDataChannel::listen(FrameHandler onFrame, ClosedHandler onClosed) {
  const DataChannelListenerId id = nextListenerId_++;
  if (closed_) {
    // Like a closed stream: the subscriber only learns that it is done.
    if (onClosed) onClosed();
    return id;
  }
  listeners_.push_back({id, std::move(onFrame), std::move(onClosed)});
  return id;
}

void ProtocolMuxedDataChannel::cancel(DataChannelListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

bool ProtocolMuxedDataChannel::send(const QByteArray& frame) {
  if (closed_) return false;
  if (auto host = host_.lock()) host->sendRawPacket(encodeDataFramePacket(id_, frame));
  return true;
}

void ProtocolMuxedDataChannel::close() {
  if (closed_) return;
  closed_ = true;
  if (auto host = host_.lock()) host->unregisterDataChannel(id_);
  // A handler may drop the last reference to the channel.
  auto keepAlive = weak_from_this().lock();
  std::vector<Listener> listeners = std::move(listeners_);
  listeners_.clear();
  for (Listener& l : listeners) {
    if (l.onClosed) l.onClosed();
  }
}

void ProtocolMuxedDataChannel::deliver(const QByteArray& frame) {
  if (closed_) return;
  auto keepAlive = weak_from_this().lock();
  // A snapshot: a handler may subscribe, cancel or close.
  const std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners) {
    if (closed_) return;
    const bool stillListening =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& cur) { return cur.id == l.id; });
    if (stillListening && l.onFrame) l.onFrame(frame);
  }
}

std::shared_ptr<DataChannel> ProtocolMuxedDataChannelFactory::open() {
  const uint32_t id = nextId_++;
  return ProtocolMuxedDataChannel::create(host_, id);
}

}  // namespace tundel
