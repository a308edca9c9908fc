#include "tundel/transport/socket_backend_channel.h"

#include "tundel/transport/channel_error.h"
#include "tundel/transport/connection_waiter_p.h"
#include "tundel/transport/frame_reader.h"
#include "tundel/transport/private_host.h"
#include "ui/foundation/debug_print.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <chrono>

namespace tundel {
namespace {

using namespace std::chrono_literals;

// How long a connection attempt may take once the host is known.
constexpr auto kConnectTimeout = 30s;

constexpr int kLocalReconnectMs = 200;
constexpr int kRemoteReconnectMs = 500;

void print(const QString& line) { ui::debugPrint(line.toStdString()); }

}  // namespace

struct TundelSocketBackendChannel::Link : std::enable_shared_from_this<Link> {
  QString address;
  DisconnectHandler onDisconnect;
  PacketHandler onPacket;
  bool isLocal = false;
  int reconnectMs = kRemoteReconnectMs;

  QPointer<QIODevice> device;  // a QTcpSocket or a QLocalSocket, deleted later
  FrameReader reader;
  // True while connectLink owns the socket; end then leaves releasing it to the coroutine.
  bool connecting = false;
  bool closed = false;  // by us or by the peer; no callback runs afterwards
  // Set only when the reader refuses a packet length, and reported through protocolFailure().
  std::string protocolFailure;

  // Throws unless the attempt succeeded and nobody closed the channel
  // meanwhile; the socket is released then.
  void checkAttempt(bool connected, bool timedOut);
  bool isUnconnected() const;
  void startListening();
  void readAvailable();
  void endByPeer();
  void endWithError(const QString& error);
  void end();
  void releaseDevice();
};

TundelSocketBackendChannel::TundelSocketBackendChannel(QString address, DisconnectHandler onDisconnect,
                                                       PacketHandler onPacket)
    : link_(std::make_shared<Link>()) {
  // An initial guess before connect runs: a tcp address counts as remote (500 ms) until its host
  // is classified, and any other address is a local socket (200 ms).
  link_->reconnectMs = isTcpAddress(address) ? kRemoteReconnectMs : kLocalReconnectMs;
  link_->address = std::move(address);
  link_->onDisconnect = std::move(onDisconnect);
  link_->onPacket = std::move(onPacket);
}

// Ends the link without calling the disconnect handler; a connect task still holding the link then
// fails with "Channel is closed".
TundelSocketBackendChannel::~TundelSocketBackendChannel() { link_->end(); }

bool TundelSocketBackendChannel::isTcpAddress(const QString& address) {
  return address.startsWith(QLatin1String("tcp://"));
}

QCoro::Task<> TundelSocketBackendChannel::connect() { return connectLink(link_); }

void TundelSocketBackendChannel::send(const QByteArray& packet) {
  QIODevice* device = link_->device;
  // Packets are dropped while connecting, after close, or once the device is gone; nothing queues
  // them.
  if (link_->closed || link_->connecting || !device || !device->isOpen()) return;
  // Example: a 5-byte packet is written as the prefix 05 00 00 00, followed by the 5 bytes.
  device->write(FrameReader::lengthPrefix(static_cast<uint32_t>(packet.size())));
  device->write(packet);
}

void TundelSocketBackendChannel::disconnect() { link_->end(); }

bool TundelSocketBackendChannel::isLocalConnection() const { return link_->isLocal; }

int TundelSocketBackendChannel::defaultReconnectIntervalMs() const { return link_->reconnectMs; }

std::string TundelSocketBackendChannel::protocolFailure() const { return link_->protocolFailure; }

QCoro::Task<> TundelSocketBackendChannel::connectLink(std::shared_ptr<Link> link) {
  if (link->closed) throw ChannelError("Channel is closed");
  print("Connecting to Socket " + link->address + "...");
  link->connecting = true;
  // The guard clears connecting on every exit, including the throws below, so a failed attempt
  // never leaves end waiting to release the socket.
  struct ConnectingGuard {
    Link& link;
    ~ConnectingGuard() { link.connecting = false; }
  } guard{*link};

  QString connectedTo;
  if (TundelSocketBackendChannel::isTcpAddress(link->address)) {
    const QUrl url(link->address);
    const QString host = url.host();
    link->isLocal = co_await isPrivateHost(host);
    link->reconnectMs = link->isLocal ? kLocalReconnectMs : kRemoteReconnectMs;
    // The lookup suspended the coroutine, so a disconnect made meanwhile is caught here, before
    // any socket exists.
    if (link->closed) throw ChannelError("Channel is closed");
    if (!url.isValid() || host.isEmpty() || url.port() < 0) {
      throw ChannelError("Invalid socket address: " + link->address.toStdString());
    }

    // The socket has no parent: the link holds it through device and frees it with deleteLater in
    // releaseDevice.
    auto* socket = new QTcpSocket();
    link->device = socket;
    socket->connectToHost(host, static_cast<quint16>(url.port()));
    const bool ok = co_await detail::waitUntilConnected(socket, kConnectTimeout);
    // A failed wait with the socket still at UnknownSocketError is reported as a timeout rather
    // than as a socket error.
    link->checkAttempt(ok, socket->error() == QAbstractSocket::UnknownSocketError);
    // Packets are small and latency matters more than segment count.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connectedTo = socket->peerAddress().toString() + ":" + QString::number(socket->peerPort());
  } else {
    link->isLocal = true;
    link->reconnectMs = kLocalReconnectMs;
    auto* socket = new QLocalSocket();
    link->device = socket;
    // Qt puts a relative name under the temporary directory; the address is
    // a path, so resolve it against the working directory instead.
    socket->connectToServer(QFileInfo(link->address).absoluteFilePath());
    const bool ok = co_await detail::waitUntilConnected(socket, kConnectTimeout);
    link->checkAttempt(ok, socket->error() == QLocalSocket::UnknownSocketError);
    connectedTo = link->address;
  }
  print("Connected to: " + connectedTo);
  // Connected: from here on the link releases the socket itself.
  link->connecting = false;
  link->startListening();
}

void TundelSocketBackendChannel::Link::startListening() {
  std::weak_ptr<Link> weak = weak_from_this();
  // The handlers hold the link weakly and use the socket as context, so they stop when the socket
  // is deleted and do nothing once the link is gone.
  QObject::connect(device, &QIODevice::readyRead, device, [weak] {
    if (auto link = weak.lock()) link->readAvailable();
  });
  if (auto* tcp = qobject_cast<QTcpSocket*>(device.data())) {
    QObject::connect(tcp, &QAbstractSocket::errorOccurred, tcp, [weak, tcp](QAbstractSocket::SocketError error) {
      auto link = weak.lock();
      if (!link) return;
      // The peer closing is a normal end; any other error is reported with the socket's own text.
      if (error == QAbstractSocket::RemoteHostClosedError) {
        link->endByPeer();
      } else {
        link->endWithError(tcp->errorString());
      }
    });
    QObject::connect(tcp, &QAbstractSocket::disconnected, tcp, [weak] {
      if (auto link = weak.lock()) link->endByPeer();
    });
  } else if (auto* local = qobject_cast<QLocalSocket*>(device.data())) {
    QObject::connect(local, &QLocalSocket::errorOccurred, local, [weak, local](QLocalSocket::LocalSocketError error) {
      auto link = weak.lock();
      if (!link) return;
      if (error == QLocalSocket::PeerClosedError) {
        link->endByPeer();
      } else {
        link->endWithError(local->errorString());
      }
    });
    QObject::connect(local, &QLocalSocket::disconnected, local, [weak] {
      if (auto link = weak.lock()) link->endByPeer();
    });
  }
  // Bytes may have arrived together with the connection, and the peer may
  // have closed before these handlers were connected.
  readAvailable();
  if (!closed && isUnconnected()) endByPeer();
}

void TundelSocketBackendChannel::Link::checkAttempt(bool connected, bool timedOut) {
  if (closed) {
    releaseDevice();
    throw ChannelError("Channel is closed");
  }
  if (!connected) {
    const QString error = timedOut ? QStringLiteral("Connection timed out") : device->errorString();
    releaseDevice();
    throw ChannelError(error.toStdString());
  }
}

bool TundelSocketBackendChannel::Link::isUnconnected() const {
  if (auto* tcp = qobject_cast<QTcpSocket*>(device.data())) return tcp->state() == QAbstractSocket::UnconnectedState;
  if (auto* local = qobject_cast<QLocalSocket*>(device.data())) return local->state() == QLocalSocket::UnconnectedState;
  // A device of neither type, or no device, counts as unconnected.
  return true;
}

void TundelSocketBackendChannel::Link::readAvailable() {
  // A callback may disconnect or drop the channel: keep the link and the
  // running handler alive until this returns.
  auto keepAlive = shared_from_this();
  const PacketHandler handler = onPacket;
  // readAll drains the device, and the outer loop picks up bytes that arrived while handlers were
  // running.
  while (!closed && device && device->bytesAvailable() > 0) {
    reader.append(device->readAll());
    QByteArray packet;
    for (;;) {
      const FrameReader::Status status = reader.next(packet);
      // needMore leaves the partial packet buffered in the reader until the next readyRead.
      if (status == FrameReader::Status::needMore) break;
      if (status == FrameReader::Status::tooLarge) {
        // Example: with a limit of 1000, a prefix announcing 5000 gives "Packet length 5000
        // exceeds the maximum of 1000 bytes".
        const QString error = QStringLiteral("Packet length %1 exceeds the maximum of %2 bytes")
                                  .arg(*reader.pendingLength())
                                  .arg(reader.maxPacketLength());
        // Stored before ending, so protocolFailure() already has the reason when the disconnect
        // handler runs.
        protocolFailure = error.toStdString();
        endWithError(error);
        return;
      }
      if (handler) handler(packet);
      // A handler may have closed the channel; no further packet is delivered then.
      if (closed) return;
    }
  }
}

void TundelSocketBackendChannel::Link::endByPeer() {
  if (closed) return;
  // Deliver what arrived before the close; an unfinished packet is dropped.
  readAvailable();
  // A packet handler may have ended the link during that read.
  if (closed) return;
  print(QStringLiteral("Server disconnected."));
  // The handler is moved out before end clears it and is called last, after the link is fully
  // closed, so it may destroy the channel or reconnect.
  DisconnectHandler handler = std::move(onDisconnect);
  end();
  if (handler) handler();
}

void TundelSocketBackendChannel::Link::endWithError(const QString& error) {
  if (closed) return;
  print("Error: " + error);
  DisconnectHandler handler = std::move(onDisconnect);
  end();
  if (handler) handler();
}

void TundelSocketBackendChannel::Link::end() {
  if (closed) return;
  closed = true;
  // Both handlers are cleared so that no callback runs after close, whichever side closed.
  onPacket = nullptr;
  onDisconnect = nullptr;
  if (!device) return;
  if (auto* tcp = qobject_cast<QTcpSocket*>(device.data())) {
    // abort closes the socket at once and discards any unsent data.
    tcp->abort();
  } else if (auto* local = qobject_cast<QLocalSocket*>(device.data())) {
    local->abort();
  }
  // A pending connect still waits on the socket and releases it itself.
  if (!connecting) releaseDevice();
}

void TundelSocketBackendChannel::Link::releaseDevice() {
  if (!device) return;
  // Disconnecting every signal first keeps the link's handlers from firing for a socket that is
  // about to be deleted.
  QObject::disconnect(device, nullptr, nullptr, nullptr);
  device->deleteLater();
  device = nullptr;
}

}  // namespace tundel
