// TundelSocketBackendChannel: packets over a TCP connection ("tcp://host:port")
// or a Unix-domain socket (any other address is taken as its path), each
// packet preceded by its 4-byte little-endian length. Read next:
// frame_reader.h, backend_channel.h.
#pragma once

#include "tundel/transport/backend_channel.h"

namespace tundel {

class TundelSocketBackendChannel final : public TundelBackendChannel {
 public:
  TundelSocketBackendChannel(QString address, DisconnectHandler onDisconnect, PacketHandler onPacket);
  ~TundelSocketBackendChannel() override;

  QCoro::Task<> connect() override;
  // Writes the length prefix, then the packet.
  void send(const QByteArray& packet) override;
  void disconnect() override;
  bool isLocalConnection() const override;
  int defaultReconnectIntervalMs() const override;
  std::string protocolFailure() const override;

  // Whether an address selects TCP rather than a Unix-domain socket path.
  static bool isTcpAddress(const QString& address);

 private:
  struct Link;
  // The body of connect(); it holds the link, so destroying the channel
  // while it waits is safe.
  static QCoro::Task<> connectLink(std::shared_ptr<Link> link);

  // Shared with the running connect task, which may outlive the channel.
  std::shared_ptr<Link> link_;
};

}  // namespace tundel
