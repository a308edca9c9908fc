// TundelWebSocketBackendChannel: packets as binary web-socket messages, one
// packet per message, to the backend's endpoint derived from an "http://" or
// "https://" page URL. Read next: backend_channel.h.
#pragma once

#include "tundel/transport/backend_channel.h"

#include <QUrl>

namespace tundel {

// The web-socket endpoint of a page: "wss" for an https page, else "ws"; the
// page's host and port; its path without one leading and one trailing "/",
// followed by "/ws" ("ws" alone when that path is empty).
QUrl webSocketUrlForPage(const QUrl& pageUrl);

class TundelWebSocketBackendChannel final : public TundelBackendChannel {
 public:
  TundelWebSocketBackendChannel(const QString& pageUrl, DisconnectHandler onDisconnect, PacketHandler onPacket);
  ~TundelWebSocketBackendChannel() override;

  QCoro::Task<> connect() override;
  // Sends the packet as one binary message while the socket is open.
  void send(const QByteArray& packet) override;
  // Starts the closing handshake; no callback runs afterwards.
  void disconnect() override;
  bool isLocalConnection() const override;
  int defaultReconnectIntervalMs() const override;
  std::string protocolFailure() const override;

  const QUrl& url() const;

 private:
  struct Link;
  static QCoro::Task<> connectLink(std::shared_ptr<Link> link);

  std::shared_ptr<Link> link_;  // shared with a pending connect task
};

}  // namespace tundel
