// Message: the protocol envelope [action code, body] carried by every packet
// of type 0, and MessageAction, whose declaration order is the index the
// session dispatches on. Read next: message_bodies.h, packet.h.
#pragma once

#include "tundel/protocol/value.h"

#include <array>
#include <string>

namespace tundel {

enum class MessageAction {
  registerClient,
  patchControl,
  controlEvent,
  updateControl,
  invokeControlMethod,
  sessionCrashed,
  pythonOutput,
};

inline constexpr std::array allMessageActions = {
    MessageAction::registerClient, MessageAction::patchControl,        MessageAction::controlEvent,
    MessageAction::updateControl,  MessageAction::invokeControlMethod, MessageAction::sessionCrashed,
    MessageAction::pythonOutput,
};

// The position of the action in declaration order.
constexpr int actionIndex(MessageAction action) { return static_cast<int>(action); }
// The code that goes on the wire; a separate value from the index.
constexpr int wireCode(MessageAction action) {
  constexpr std::array<int, 7> codes = {1, 2, 3, 4, 5, 6, 7};
  return codes[static_cast<size_t>(action)];
}
// "MessageAction.registerClient" and so on.
std::string toString(MessageAction action);

struct Message {
  MessageAction action;
  ValueMap body;

  // [wire code, body].
  ValueList toList() const;
  // Takes the first action whose wire code equals element 0 and keeps
  // element 1 as the body. Throws ProtocolError for an unknown code, a body
  // that is not a map, or a list of another shape.
  static Message fromList(const ValueList& list);
};

}  // namespace tundel
