// Whether a backend's host is on this machine or a private network. Channels
// use it to pick their reconnect back-off. Read next: socket_backend_channel.h.
#pragma once

#include <QString>

#include <QCoroTask>

class QHostAddress;

namespace tundel {

// True for IPv6 loopback and link-local addresses and for IPv4 addresses in
// 127.0.0.0/8, 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16.
bool isPrivateAddress(const QHostAddress& address);

// Classifies a literal address directly; resolves any other host by name and
// classifies its first address. Throws ChannelError "Cannot resolve host:
// <host>" when the lookup fails.
QCoro::Task<bool> isPrivateHost(QString host);

}  // namespace tundel
