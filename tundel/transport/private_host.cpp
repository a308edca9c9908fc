/*
 * Decides whether a backend host is local or private. Literal addresses are classified at once.
 * Names are resolved asynchronously through QHostInfo, and only the first resolved address is
 * checked. The lookup callback is bridged into a coroutine by a QPromise whose future the caller
 * awaits.
 */
#include "tundel/transport/private_host.h"

#include "tundel/transport/channel_error.h"

#include <QCoreApplication>
#include <QFuture>
#include <QHostAddress>
#include <QHostInfo>
#include <QPromise>

#include <QCoroFuture>

#include <array>
#include <memory>

namespace tundel {
namespace {

struct Ipv4Network {
  quint32 address;
  quint32 mask;
};

constexpr std::array<Ipv4Network, 4> kPrivateIpv4Networks = {{
    {0x7F000000u, 0xFF000000u},  // 127.0.0.0/8
    {0xC0A80000u, 0xFFFF0000u},  // 192.168.0.0/16
    {0xAC100000u, 0xFFF00000u},  // 172.16.0.0/12
    {0x0A000000u, 0xFF000000u},  // 10.0.0.0/8
}};

// Looks the name up without blocking the UI thread.
QCoro::Task<QHostInfo> lookUp(const QString& host) {
  // The promise and the result live on the heap, shared by the callback and the coroutine, because
  // the callback runs after lookUp has suspended.
  auto promise = std::make_shared<QPromise<void>>();
  auto info = std::make_shared<QHostInfo>();
  QFuture<void> done = promise->future();
  promise->start();
  // The application object outlives every lookup, so the callback always runs.
  QHostInfo::lookupHost(host, QCoreApplication::instance(), [promise, info](const QHostInfo& result) {
    *info = result;
    promise->finish();
  });
  co_await done;
  co_return *info;
}

}  // namespace

bool isPrivateAddress(const QHostAddress& address) {
  if (address.protocol() == QAbstractSocket::IPv6Protocol) {
    return address.isLoopback() || address.isLinkLocal();
  }
  if (address.protocol() != QAbstractSocket::IPv4Protocol) return false;
  const quint32 ip = address.toIPv4Address();
  for (const Ipv4Network& network : kPrivateIpv4Networks) {
    if ((ip & network.mask) == network.address) return true;
  }
  return false;
}

QCoro::Task<bool> isPrivateHost(QString host) {
  QHostAddress literal;
  // setAddress fails for a name, so only names reach the lookup.
  if (literal.setAddress(host)) co_return isPrivateAddress(literal);

  const QHostInfo info = co_await lookUp(host);
  if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
    throw ChannelError("Cannot resolve host: " + host.toStdString());
  }
  co_return isPrivateAddress(info.addresses().first());
}

}  // namespace tundel
