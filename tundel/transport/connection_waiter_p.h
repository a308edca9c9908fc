// Awaiting the end of a connection attempt on a Qt socket: connected, or
// back to unconnected (refused, aborted, failed handshake). Used by the
// socket and web-socket channels.
#pragma once

#include <QObject>

#include <QCoroTask>

#include <chrono>

class QLocalSocket;
class QTcpSocket;
class QWebSocket;

namespace tundel::detail {

// Emits `settled` once, when the watched socket's attempt has ended. It lives
// no longer than the await, so no queued signal can outlive its awaiter.
class ConnectionWaiter : public QObject {
  Q_OBJECT
 public:
  ConnectionWaiter() = default;
  void settle(bool connected);

 Q_SIGNALS:
  void settled(bool connected);

 private:
  bool done_ = false;
};

// True once connected (even if the peer closed again since); false when the
// attempt failed or `timeout` passed.
QCoro::Task<bool> waitUntilConnected(QTcpSocket* socket, std::chrono::milliseconds timeout);
QCoro::Task<bool> waitUntilConnected(QLocalSocket* socket, std::chrono::milliseconds timeout);
QCoro::Task<bool> waitUntilConnected(QWebSocket* socket, std::chrono::milliseconds timeout);

}  // namespace tundel::detail
