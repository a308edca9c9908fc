/*
 * Fans incoming messages out to numbered listeners and forwards outgoing ones to the Python side
 * through the subclass hooks. close takes effect once, stopping reception before it tells the
 * listeners.
 */
#include "tundel/transport/message_bridge.h"

#include <stdexcept>
#include <vector>

namespace tundel {

MessageBridge::ListenerId MessageBridge::listen(MessageHandler onMessage, ClosedHandler onClosed) {
  // Pre-increment, so the first id is 1 and no id is handed out twice.
  const ListenerId id = ++lastId_;
  listeners_.emplace(id, std::make_shared<Listener>(Listener{std::move(onMessage), std::move(onClosed)}));
  return id;
}

void MessageBridge::cancel(ListenerId id) { listeners_.erase(id); }

bool MessageBridge::send(const QByteArray& message) {
  if (closed_) throw std::logic_error("MessageBridge::send after close");
  return sendToPython(message);
}

void MessageBridge::close() {
  if (closed_) return;
  closed_ = true;
  stopReceiving();
  auto listeners = std::move(listeners_);
  listeners_.clear();
  for (auto& [id, listener] : listeners)
    if (listener->onClosed) listener->onClosed();
}

void MessageBridge::deliver(const QByteArray& message) {
  if (closed_) return;
  // A listener may cancel itself or another one while it runs.
  std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> current(listeners_.begin(), listeners_.end());
  for (auto& [id, listener] : current)
    if (listeners_.contains(id) && listener->onMessage) listener->onMessage(message);
}

}  // namespace tundel
