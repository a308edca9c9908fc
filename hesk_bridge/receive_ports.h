// The client's native receive ports: numbered mailboxes that Python's
// `hesk_bridge.send` posts to. A port's callback runs on the sending thread,
// so it must only hand the bytes on (the client posts them to its UI
// thread). Read next: python_dispatch.h (the other direction).
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace hesk {

using PortNumber = int64_t;
using PortCallback = std::function<void(QByteArray bytes)>;

// Opens a port; numbers are unique in the process and never reused.
PortNumber openReceivePort(PortCallback callback);
// Once this returns, the port's callback never runs again.
void closeReceivePort(PortNumber port);
// Runs the port's callback with a copy of the bytes; false when the port is
// not open.
bool postToReceivePort(PortNumber port, const char* data, size_t length);

}  // namespace hesk
