/*
 * Carries packets as binary web-socket messages over one QWebSocket held in a Link that the
 * channel and a running connect task share. connectLink opens the socket and buffers messages that
 * arrive during the handshake; startListening then replays them and watches for errors and
 * disconnection. end marks the link closed, drops both callbacks and passes the socket to
 * releaseSocket, which closes or aborts and deletes it. Socket callbacks hold the link only
 * weakly.
 */
#include "tundel/transport/web_socket_backend_channel.h"

#include "tundel/transport/channel_error.h"
#include "tundel/transport/connection_waiter_p.h"
#include "tundel/transport/frame_reader.h"
#include "tundel/transport/private_host.h"
#include "ui/foundation/debug_print.h"

#include <QPointer>
#include <QTimer>
#include <QWebSocket>

#include <chrono>
#include <vector>

namespace tundel {
namespace {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 30s;
// How long a closing socket may wait for the peer's close frame.
constexpr auto kCloseGrace = 2s;
constexpr int kReconnectMs = 500;

void print(const QString& line) { ui::debugPrint(line.toStdString()); }

// Removes at most one slash at each end: "/app/" becomes "app", and "//app/" becomes "/app".
QString stripOneSlash(QString path) {
  if (path.startsWith(u'/')) path.remove(0, 1);
  if (path.endsWith(u'/')) path.chop(1);
  return path;
}

}  // namespace

QUrl webSocketUrlForPage(const QUrl& pageUrl) {
  const QString path = stripOneSlash(pageUrl.path(QUrl::FullyEncoded));
  QUrl url;
  url.setScheme(pageUrl.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
  url.setHost(pageUrl.host());
  url.setPort(pageUrl.port());
  url.setPath(path.isEmpty() ? QStringLiteral("/ws") : "/" + path + "/ws", QUrl::TolerantMode);
  return url;
}

struct TundelWebSocketBackendChannel::Link : std::enable_shared_from_this<Link> {
  QUrl url;
  DisconnectHandler onDisconnect;
  PacketHandler onPacket;
  bool isLocal = false;

  QPointer<QWebSocket> socket;
  // True while connectLink runs; meanwhile send drops packets, messages go to early, and end
  // aborts instead of releasing the socket.
  bool connecting = false;
  bool closed = false;
  std::string protocolFailure;
  // Messages that came with the handshake, before connect returned.
  std::vector<QByteArray> early;

  void listenForMessages();
  void startListening();
  void endOfStream();
  void end();
  void releaseSocket();
};

TundelWebSocketBackendChannel::TundelWebSocketBackendChannel(const QString& pageUrl, DisconnectHandler onDisconnect,
                                                             PacketHandler onPacket)
    : link_(std::make_shared<Link>()) {
  link_->url = webSocketUrlForPage(QUrl(pageUrl));
  link_->onDisconnect = std::move(onDisconnect);
  link_->onPacket = std::move(onPacket);
}

// A pending connect task still holds the link, finds it closed at its next check and throws.
TundelWebSocketBackendChannel::~TundelWebSocketBackendChannel() { link_->end(); }

const QUrl& TundelWebSocketBackendChannel::url() const { return link_->url; }

QCoro::Task<> TundelWebSocketBackendChannel::connect() { return connectLink(link_); }

void TundelWebSocketBackendChannel::send(const QByteArray& packet) {
  QWebSocket* socket = link_->socket;
  // Packets are dropped silently during connect, after close or once the socket leaves
  // ConnectedState.
  if (link_->closed || link_->connecting || !socket || socket->state() != QAbstractSocket::ConnectedState) {
    return;
  }
  socket->sendBinaryMessage(packet);
}

void TundelWebSocketBackendChannel::disconnect() { link_->end(); }

bool TundelWebSocketBackendChannel::isLocalConnection() const { return link_->isLocal; }

int TundelWebSocketBackendChannel::defaultReconnectIntervalMs() const { return kReconnectMs; }

std::string TundelWebSocketBackendChannel::protocolFailure() const { return link_->protocolFailure; }

QCoro::Task<> TundelWebSocketBackendChannel::connectLink(std::shared_ptr<Link> link) {
  if (link->closed) throw ChannelError("Channel is closed");
  print("Connecting to WebSocket " + link->url.toString() + "...");
  link->connecting = true;
  // Clears connecting on every exit, including each throw below.
  struct ConnectingGuard {
    Link& link;
    ~ConnectingGuard() { link.connecting = false; }
  } guard{*link};

  QString error;
  try {
    link->isLocal = co_await isPrivateHost(link->url.host());
    // If end() ran during the host lookup, it found no socket and only marked the link closed.
    if (link->closed) throw ChannelError("Channel is closed");

    auto* socket = new QWebSocket();
    link->socket = socket;
    // The same bound as the socket channel's frame reader: a peer cannot
    // make the client buffer an unbounded message.
    socket->setMaxAllowedIncomingMessageSize(kMaxPacketLength);
    socket->setMaxAllowedIncomingFrameSize(kMaxPacketLength);
    // Messages can arrive in the same read as the handshake's end, before
    // this task resumes; listen from the start so none is lost.
    link->listenForMessages();
    socket->open(link->url);
    const bool ok = co_await detail::waitUntilConnected(socket, kConnectTimeout);
    // If end() ran during the wait, it only aborted the socket because connecting was set, so
    // releasing it falls to this task.
    if (link->closed) {
      link->releaseSocket();
      throw ChannelError("Channel is closed");
    }
    if (!ok) {
      // A failed wait with no socket error recorded is taken as the timeout.
      const QString reason = socket->error() == QAbstractSocket::UnknownSocketError
                                 ? QStringLiteral("Connection timed out")
                                 : socket->errorString();
      link->releaseSocket();
      throw ChannelError(reason.toStdString());
    }
  } catch (const ChannelError& e) {
    // Each failure inside the try leaves as one ChannelError with a "WebSocket connect error: "
    // prefix.
    error = QString::fromStdString(e.what());
  }
  if (!error.isEmpty()) throw ChannelError("WebSocket connect error: " + error.toStdString());
  // Connected: from here on the link releases the socket itself.
  link->connecting = false;
  link->startListening();
}

void TundelWebSocketBackendChannel::Link::listenForMessages() {
  // Only a weak pointer is captured, so the socket never keeps the link alive; using ws as context
  // ties the connections to the socket's lifetime.
  std::weak_ptr<Link> weak = weak_from_this();
  QWebSocket* ws = socket;
  QObject::connect(ws, &QWebSocket::binaryMessageReceived, ws, [weak](const QByteArray& message) {
    auto link = weak.lock();
    if (!link || link->closed) return;
    // Held back until the connect task has finished connecting, then replayed in order.
    if (link->connecting) {
      link->early.push_back(message);
      return;
    }
    // The handler may disconnect the channel, which drops link->onPacket.
    const PacketHandler handler = link->onPacket;
    if (handler) handler(message);
  });
  QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [weak](const QString&) {
    auto link = weak.lock();
    if (link && !link->closed) print(QStringLiteral("Unexpected WebSocket message type: String"));
  });
}

void TundelWebSocketBackendChannel::Link::startListening() {
  std::weak_ptr<Link> weak = weak_from_this();
  QWebSocket* ws = socket;
  QObject::connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), ws,
                   [weak, ws](QAbstractSocket::SocketError) {
                     auto link = weak.lock();
                     if (!link || link->closed) return;
                     print("WebSocket stream error: " + ws->errorString());
                     // Most errors close the socket, which ends the stream
                     // below; one that already left it unconnected ends it here.
                     if (ws->state() == QAbstractSocket::UnconnectedState) link->endOfStream();
                   });
  QObject::connect(ws, &QWebSocket::disconnected, ws, [weak] {
    if (auto link = weak.lock()) link->endOfStream();
  });

  // A handler may destroy the channel and its owner of the link; this keeps the link alive until
  // return.
  auto keepAlive = shared_from_this();
  const PacketHandler handler = onPacket;
  std::vector<QByteArray> pending = std::move(early);
  early.clear();
  for (const QByteArray& packet : pending) {
    if (closed || !handler) return;
    handler(packet);
  }
  // The peer may have closed right after its first messages.
  if (!closed && (!socket || socket->state() != QAbstractSocket::ConnectedState)) endOfStream();
}

// Runs at most once; later socket signals hit the closed check.
void TundelWebSocketBackendChannel::Link::endOfStream() {
  if (closed) return;
  auto keepAlive = shared_from_this();
  print(QStringLiteral("WebSocket stream closed"));
  // The socket itself closes on a message over its size limit.
  if (socket && socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
    protocolFailure = "A message exceeds the maximum of " + std::to_string(kMaxPacketLength) + " bytes";
  }
  // Taken before end() clears it and called afterwards, so the handler already sees the link
  // closed.
  DisconnectHandler handler = std::move(onDisconnect);
  end();
  if (handler) handler();
}

void TundelWebSocketBackendChannel::Link::end() {
  if (closed) return;
  closed = true;
  onPacket = nullptr;
  onDisconnect = nullptr;
  if (!socket) return;
  if (connecting) {
    // The pending connect wakes up on the state change and releases it.
    socket->abort();
    return;
  }
  releaseSocket();
}

void TundelWebSocketBackendChannel::Link::releaseSocket() {
  // Cleared first so nothing reached from here sees a dying socket.
  QWebSocket* ws = socket;
  socket = nullptr;
  if (!ws) return;
  // Drops every connection from the socket, including the lambdas above, so none fires during the
  // close.
  QObject::disconnect(ws, nullptr, nullptr, nullptr);
  if (ws->state() == QAbstractSocket::ConnectedState) {
    // Let the closing handshake finish, but not forever.
    QObject::connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
    QTimer::singleShot(kCloseGrace, ws, &QObject::deleteLater);
    ws->close();
  } else {
    // Not connected: there is nothing to wait for, so drop it now.
    ws->abort();
    ws->deleteLater();
  }
}

}  // namespace tundel
