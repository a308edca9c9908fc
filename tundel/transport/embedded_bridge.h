// The hook through which an embedded application control whose URL starts
// with "heskbridge://" gets a bridge of its own: production mode sets it,
// developer mode leaves it empty.
#pragma once

#include "tundel/backend/tundel_backend_options.h"
#include "tundel/transport/data_channel.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace tundel {

struct EmbeddedHeskBridge {
  // The port of the new bridge; the control reports it in its "connect" event.
  int64_t port = 0;
  ChannelBuilder channelBuilder;
  std::shared_ptr<DataChannelFactory> dataChannelFactory;
  // Closes the bridge; the control calls it when it goes away.
  std::function<void()> dispose;
};

using EmbeddedBridgeFactory = std::function<EmbeddedHeskBridge()>;

// The process's hook; empty until production mode sets it.
EmbeddedBridgeFactory& embeddedBridgeFactory();

}  // namespace tundel
