#include "tundel/transport/backend_channel.h"

#include "tundel/transport/inert_backend_channel.h"
#include "tundel/transport/mock_backend_channel.h"
#include "tundel/transport/socket_backend_channel.h"
#include "tundel/transport/web_socket_backend_channel.h"

namespace tundel {

std::unique_ptr<TundelBackendChannel> TundelBackendChannel::create(const QString& address, bool forcePyodide,
                                                                   DisconnectHandler onDisconnect,
                                                                   PacketHandler onPacket) {
  // The order matters: the flag wins over any address, and "mock" is only
  // the mock when it is the whole address.
  if (forcePyodide) return std::make_unique<TundelInertBackendChannel>();
  if (address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("https://"))) {
    return std::make_unique<TundelWebSocketBackendChannel>(address, std::move(onDisconnect), std::move(onPacket));
  }
  if (address == QLatin1String("mock")) {
    return std::make_unique<TundelMockBackendChannel>(std::move(onDisconnect), std::move(onPacket));
  }
  return std::make_unique<TundelSocketBackendChannel>(address, std::move(onDisconnect), std::move(onPacket));
}

}  // namespace tundel
