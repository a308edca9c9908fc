#include "app/native_runtime/python_bridge.h"

#include "hesk_bridge/receive_ports.h"

#include <QMetaObject>


namespace app {
std::unique_ptr<PythonBridge> PythonBridge::open(const HeskOperations& operations) {
  auto receiver = std::make_unique<QObject>();
  QObject* context = receiver.get();
  // The bridge does not exist yet when the port opens: the first messages
  // find it through a slot filled right after.
  auto bridge = std::make_shared<PythonBridge*>(nullptr);
  const int64_t port = hesk::openReceivePort([context, bridge](QByteArray bytes) {
    QMetaObject::invokeMethod(
        context, [bridge, bytes = std::move(bytes)] { (*bridge)->deliver(bytes); }, Qt::QueuedConnection);
  });
  std::unique_ptr<PythonBridge> result(new PythonBridge(port, operations, std::move(receiver)));
  *bridge = result.get();
  return result;
}

PythonBridge::PythonBridge(int64_t port, const HeskOperations& operations, std::unique_ptr<QObject> receiver)
    : MessageBridge(port), operations_(operations), receiver_(std::move(receiver)) {}

PythonBridge::~PythonBridge() {
  stopReceiving();
  receiver_.reset();
}

bool PythonBridge::sendToPython(const QByteArray& message) {
  // The host copies the bytes; an empty message still has a valid pointer.
  static const uint8_t empty = 0;
  const auto* data = message.isEmpty() ? &empty : reinterpret_cast<const uint8_t*>(message.constData());
  return operations_.enqueue && operations_.enqueue(port(), data, size_t(message.size())) == 0;
}

void PythonBridge::stopReceiving() {
  if (!std::exchange(receiving_, false)) return;
  // After this no interpreter thread posts to the receiver any more.
  hesk::closeReceivePort(port());
}

}  // namespace app
