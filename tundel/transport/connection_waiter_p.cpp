#include "tundel/transport/connection_waiter_p.h"

#include <QLocalSocket>
#include <QTcpSocket>
#include <QWebSocket>

#include <QCoroSignal>

namespace tundel::detail {
namespace {

// QCoro's own signal awaiter stays connected to a signal only while it waits;
// a socket emits stateChanged several times in a row, and a queued emission
// arriving after the awaiter is gone would resume nothing good. Hence one
// waiter object per attempt that emits exactly once.
template <typename Socket, typename State>
QCoro::Task<bool> waitOn(Socket* socket, State connected, State unconnected, std::chrono::milliseconds timeout) {
  if (socket->state() == connected) co_return true;
  if (socket->state() == unconnected) co_return false;
  ConnectionWaiter waiter;
  QObject::connect(socket, &Socket::stateChanged, &waiter, [&waiter, connected, unconnected](State state) {
    if (state == connected || state == unconnected) waiter.settle(state == connected);
  });
  const auto result = co_await qCoro(&waiter, &ConnectionWaiter::settled, timeout);
  // Connected counts even when the peer has already closed again: what it
  // sent is still to be read, and the close is noticed after that.
  co_return result.value_or(false);
}

}  // namespace

void ConnectionWaiter::settle(bool connected) {
  if (done_) return;
  done_ = true;
  Q_EMIT settled(connected);
}

QCoro::Task<bool> waitUntilConnected(QTcpSocket* socket, std::chrono::milliseconds timeout) {
  return waitOn(socket, QAbstractSocket::ConnectedState, QAbstractSocket::UnconnectedState, timeout);
}

QCoro::Task<bool> waitUntilConnected(QLocalSocket* socket, std::chrono::milliseconds timeout) {
  return waitOn(socket, QLocalSocket::ConnectedState, QLocalSocket::UnconnectedState, timeout);
}

QCoro::Task<bool> waitUntilConnected(QWebSocket* socket, std::chrono::milliseconds timeout) {
  return waitOn(socket, QAbstractSocket::ConnectedState, QAbstractSocket::UnconnectedState, timeout);
}

}  // namespace tundel::detail
