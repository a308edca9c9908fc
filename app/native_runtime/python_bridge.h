// PythonBridge: a MessageBridge over one of the runtime host's native
// receive ports. Messages arrive on interpreter threads and are posted to the
// thread that made the bridge (the UI thread), in order; sending enqueues a
// copy for the Python handler of the same port number.
#pragma once

#include "app/native_runtime/hesk_operations.h"
#include "tundel/transport/message_bridge.h"

#include <QObject>

#include <memory>

namespace app {

class PythonBridge final : public tundel::MessageBridge {
 public:
  // Opens a receive port; the native messaging must be initialised.
  static std::unique_ptr<PythonBridge> open(const HeskOperations& operations);
  ~PythonBridge() override;

 protected:
  bool sendToPython(const QByteArray& message) override;
  void stopReceiving() override;

 private:
  PythonBridge(int64_t port, const HeskOperations& operations, std::unique_ptr<QObject> receiver);
  HeskOperations operations_;
  // Posted messages run in this object's context; deleting it drops those
  // still queued.
  std::unique_ptr<QObject> receiver_;
  bool receiving_ = true;
};

}  // namespace app
