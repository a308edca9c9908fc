// What arrives from the backend: packets, then messages by action. Nothing
// that arrives may end the session: undecodable packets, unknown ids and
// failing handlers are printed and dropped.
#include "tundel/backend/tundel_backend.h"

#include "tundel/backend/tundel_backend_p.h"
#include "tundel/protocol/message_bodies.h"
#include "tundel/protocol/packet.h"
#include "tundel/protocol/protocol_error.h"
#include "tundel/protocol/protocol_limits.h"
#include "tundel/transport/data_channel_muxed.h"
#include "ui/foundation/debug_print.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tundel {

// Each packet's first byte picks how it is read: a message is decoded and dispatched by action, a
// data frame goes to its data channel, and any other byte is printed and dropped.
void TundelBackend::onPacket(uint64_t generation, const QByteArray& packet) {
  // A packet still in flight from a channel that has been replaced.
  if (generation != channelGeneration_ || disposed_) return;
  // An empty packet has no type byte, so this check must come before packet[0] is read.
  if (packet.isEmpty()) {
    ui::debugPrint("Dropping empty packet");
    return;
  }
  const auto type = static_cast<uint8_t>(packet[0]);
  if (type == static_cast<uint8_t>(PacketType::message)) {
    std::optional<Message> message;
    try {
      message = decodeMessagePacket(packet);
    } catch (const std::exception& e) {
      ui::debugPrint(std::string("Dropping undecodable message: ") + e.what());
      // Before the registration answer this can only be that answer: the
      // first page would never come, so show why instead of loading on.
      if (isLoading_) failFirstPage(std::string("The backend's first page cannot be read: ") + e.what());
      return;
    }
    onMessage(*message);
  } else if (type == static_cast<uint8_t>(PacketType::dataFrame)) {
    deliverFrame(packet);
  } else {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%x", type);
    ui::debugPrint(std::string("Dropping packet with unknown type byte 0x") + hex);
  }
}

// A malformed frame is printed, but a frame for an id with no registered channel is dropped
// silently. Channels are held weakly, so a lookup also prunes an entry whose channel has expired.
void TundelBackend::deliverFrame(const QByteArray& packet) {
  DataFrame frame;
  try {
    frame = decodeDataFramePacket(packet);
  } catch (const ProtocolError&) {
    ui::debugPrint("Dropping malformed data channel frame (len=" + std::to_string(packet.size()) + ")");
    return;
  }
  auto it = dataChannels_.find(frame.channelId);
  if (it == dataChannels_.end()) return;
  std::shared_ptr<ProtocolMuxedDataChannel> channel = it->second.lock();
  if (!channel) {
    // Its owner dropped it without closing it.
    dataChannels_.erase(it);
    return;
  }
  channel->deliver(frame.payload);
}

void TundelBackend::onMessage(const Message& message) {
  ui::debugPrint([&] { return "Received message: " + Value(message.toList()).debugString(); });
  // Any exception from a handler stops here, so one bad message is printed and dropped while the
  // session and its channel carry on.
  try {
    switch (actionIndex(message.action)) {
      case actionIndex(MessageAction::registerClient): onClientRegistered(message.body); break;
      case actionIndex(MessageAction::patchControl): onPatchControl(message.body); break;
      case actionIndex(MessageAction::invokeControlMethod): onInvokeMethod(message.body); break;
      case actionIndex(MessageAction::sessionCrashed): onSessionCrashed(message.body); break;
      case actionIndex(MessageAction::pythonOutput): onPythonOutput(message.body); break;
      default: break;  // control events and updates only go the other way
    }
  } catch (const std::exception& e) {
    ui::debugPrint("Error handling " + toString(message.action) + ": " + e.what());
  }
}

void TundelBackend::onPatchControl(const ValueMap& body) {
  // The idle timer restarts before the patch is decoded, so even a patch that fails or names an
  // unknown control counts as activity. "idle" is reported only once idleMs pass with no patch at
  // all.
  if (idleWaiter_) restartIdleTimer();
  const PatchControlRequestBody request = PatchControlRequestBody::fromJson(body);
  // An unknown id is reported and skipped rather than thrown, so the rest of the stream is still
  // applied.
  ControlRef control = controlsIndex().get(request.id);
  if (!control) {
    ui::printLine("Tundel: dropped a patch for unknown control " + std::to_string(request.id) +
                  " - the client is out of sync with the server and needs a reload.");
    return;
  }
  control->applyPatch(Value(request.patch));
}

// The coroutine is started but not awaited, so several calls can run at once, and their answers
// can go out in a different order from their requests.
void TundelBackend::onInvokeMethod(const ValueMap& body) {
  // Each call runs on its own; answers go out as calls complete.
  SessionCoroutines::invoke(weak(), InvokeMethodRequestBody::fromJson(body));
}

QCoro::Task<> SessionCoroutines::invoke(std::weak_ptr<TundelBackend> weak, InvokeMethodRequestBody request) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  auto self = weak.lock();
  if (!self) co_return;
  const std::string callLabel = request.name + " of control " + std::to_string(request.controlId);

  // 1. Bounded in number and in time: past either, the backend gets an error.
  if (self->pendingCalls_.size() >= ProtocolLimits::maxPendingMethodCalls) {
    ui::debugPrint("Refused method call " + callLabel + ": too many pending");
    // A refused call gets its error at once and takes no serial and no timer.
    self->answerMethodCall(request, Value(),
                           "Method call " + callLabel + " refused: " +
                               std::to_string(ProtocolLimits::maxPendingMethodCalls) + " calls are already pending");
    co_return;
  }
  // Serials are local to this session and only increase; they key the pending-call map regardless
  // of the backend's callId.
  const uint64_t serial = ++self->lastCallSerial_;
  const seconds limit(ProtocolLimits::maxMethodCallSeconds);
  // The timer and the completion both erase the same entry, and only the one that erases it
  // answers. So each counted call is answered once. If the limit were 10 s and the control took 12
  // s, the timer would answer with an error at 10 s, and at 12 s the erase would find nothing and
  // the result would be dropped.
  self->pendingCalls_[serial] = self->options_.clock->startTimer(limit, [weak, serial, request, callLabel, limit] {
    auto self = weak.lock();
    if (!self || !self->pendingCalls_.erase(serial)) return;
    self->answerMethodCall(request, Value(),
                           "Method call " + callLabel + " got no answer within " + std::to_string(limit.count()) +
                               " seconds");
  });

  // 2. The call itself.
  ControlRef control = self->controlsIndex().get(request.controlId);
  // The session is not held across the await, so it can be disposed of or destroyed during a slow
  // call; it is locked again afterwards.
  self.reset();
  Value result;
  std::optional<std::string> error;
  if (!control) {
    error = "Calling " + request.name + " method of inexistent control: " + std::to_string(request.controlId);
  } else {
    // The control's wait is the request's timeout capped at the session limit. For example, a
    // 30000 ms request under a 10 s limit waits 10000 ms.
    const milliseconds wait = std::min<milliseconds>(milliseconds(request.timeout.milliseconds()), limit);
    auto call = control->invokeMethod(request.name, request.args, wait);
    // The call holds the control weakly; so do we while it runs.
    control.reset();
    try {
      result = co_await std::move(call);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "Unknown error";
    }
    // A failed call sends an empty result, so the answer carries either a result or an error.
    if (error) result = Value();
  }

  // 3. The answer, unless the time limit already gave one.
  self = weak.lock();
  // The disposed check comes before the erase, so a disposed session answers nothing, not even
  // late answers.
  if (!self || self->disposed_) co_return;
  if (!self->pendingCalls_.erase(serial)) {
    ui::debugPrint("Dropped the late answer to method call " + callLabel);
    co_return;
  }
  self->answerMethodCall(request, std::move(result), std::move(error));
}

// The answer goes through send without unbuffered set, so it follows the same queueing as other
// outgoing messages.
void TundelBackend::answerMethodCall(const InvokeMethodRequestBody& request, Value result,
                                     std::optional<std::string> error) {
  if (disposed_) return;
  const InvokeMethodResponseBody response{request.controlId, request.callId, std::move(result), std::move(error)};
  send(Message{MessageAction::invokeControlMethod, response.toMap()});
}

void TundelBackend::onPythonOutput(const ValueMap& body) {
  const PythonOutputBody output = PythonOutputBody::fromJson(body);
  // With a live parent, output becomes a python_output event on the host control in the parent
  // session. If that control is gone, the output is dropped and not printed here.
  if (options_.controlId) {
    if (TundelBackend* parent = parentIfAlive()) {
      if (ControlRef host = parent->controlsIndex().get(*options_.controlId)) {
        parent->triggerControlEvent(*host, "python_output",
                                    ValueMap{{"text", output.text}, {"is_stderr", output.isStderr}});
      }
      return;
    }
  }
  std::string text = output.text;
  // Only one trailing newline is removed; stderr text is marked with a prefix.
  if (text.ends_with('\n')) text.pop_back();
  ui::printLine(output.isStderr ? "[stderr] " + text : text);
}

// Every crash records the error and notifies listeners, but the channel stays up. Only an embedded
// application with a live parent also reports to errorsHandler and fails a pending idle wait.
void TundelBackend::onSessionCrashed(const ValueMap& body) {
  const SessionCrashedBody crash = SessionCrashedBody::fromJson(body);
  error_ = crash.message;
  notifyListeners();
  if (options_.controlId && parentIfAlive()) {
    if (options_.errorsHandler) options_.errorsHandler->setError(crash.message);
    failIdleWait(crash.message);
  }
}

}  // namespace tundel
