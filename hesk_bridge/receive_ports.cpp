#include "hesk_bridge/receive_ports.h"

#include "hesk_bridge/hesk_bridge.h"

#include <mutex>
#include <unordered_map>

namespace hesk {
namespace {

struct PortTable {
  std::mutex mutex;
  PortNumber lastPort = 0;
  std::unordered_map<PortNumber, PortCallback> callbacks;
};

PortTable& table() {
  static PortTable* ports = new PortTable;  // used by threads that may outlive static destruction
  return *ports;
}

}  // namespace

PortNumber openReceivePort(PortCallback callback) {
  PortTable& ports = table();
  std::lock_guard lock(ports.mutex);
  const PortNumber port = ++ports.lastPort;
  ports.callbacks.emplace(port, std::move(callback));
  return port;
}

void closeReceivePort(PortNumber port) {
  PortTable& ports = table();
  std::lock_guard lock(ports.mutex);
  ports.callbacks.erase(port);
}

bool postToReceivePort(PortNumber port, const char* data, size_t length) {
  QByteArray bytes(data, qsizetype(length));
  PortTable& ports = table();
  // The callback runs under the lock so that closing waits for a post in
  // flight; callbacks only queue the bytes, so this is short.
  std::lock_guard lock(ports.mutex);
  auto found = ports.callbacks.find(port);
  if (found == ports.callbacks.end()) return false;
  found->second(std::move(bytes));
  return true;
}

}  // namespace hesk

extern "C" int hesk_post_to_port(int64_t port, const char* data, size_t length) {
  return hesk::postToReceivePort(port, data, length) ? 0 : 1;
}
