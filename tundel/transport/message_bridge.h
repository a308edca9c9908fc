// MessageBridge: one numbered port to an in-process Python program and the
// stream of byte strings that arrive on it. One message is one whole packet
// or frame: there is no framing. Messages reach listeners on the UI thread,
// in arrival order. Read next: hesk_bridge_backend_channel.h,
// app/native_runtime/python_bridge.h (the port over the runtime host).
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace tundel {

class MessageBridge {
 public:
  using ListenerId = uint64_t;
  using MessageHandler = std::function<void(const QByteArray& message)>;
  using ClosedHandler = std::function<void()>;

  virtual ~MessageBridge() = default;
  MessageBridge(const MessageBridge&) = delete;
  MessageBridge& operator=(const MessageBridge&) = delete;

  // The port number, unique in the process.
  int64_t port() const { return port_; }

  // Subscribes to every message from now on; `onClosed` runs once when the
  // bridge closes. Any number of listeners.
  ListenerId listen(MessageHandler onMessage, ClosedHandler onClosed = {});
  void cancel(ListenerId id);

  // Hands a copy of the bytes to the Python side; false when no Python
  // handler took it. Throws std::logic_error after close.
  bool send(const QByteArray& message);

  // Once: stops receiving and tells every listener.
  void close();
  bool isClosed() const { return closed_; }

 protected:
  explicit MessageBridge(int64_t port) : port_(port) {}
  // Implementations hand each arriving message to this, on the UI thread.
  void deliver(const QByteArray& message);
  virtual bool sendToPython(const QByteArray& message) = 0;
  virtual void stopReceiving() = 0;

 private:
  struct Listener {
    MessageHandler onMessage;
    ClosedHandler onClosed;
  };
  int64_t port_;
  bool closed_ = false;
  ListenerId lastId_ = 0;
  std::map<ListenerId, std::shared_ptr<Listener>> listeners_;
};

}  // namespace tundel
