/*
 * Converts between Message and its two-element wire list. Actions map to wire codes through
 * wireCode and to names through a table indexed in declaration order.
 */
#include "tundel/protocol/message.h"

#include "tundel/protocol/protocol_error.h"

namespace tundel {

std::string toString(MessageAction action) {
  // The names must stay in MessageAction's declaration order, since actionIndex picks the entry.
  static constexpr const char* names[] = {"registerClient", "patchControl",   "controlEvent", "updateControl",
                                          "invokeControlMethod", "sessionCrashed", "pythonOutput"};
  return std::string("MessageAction.") + names[actionIndex(action)];
}

ValueList Message::toList() const { return ValueList{wireCode(action), body}; }

Message Message::fromList(const ValueList& list) {
  // The shape is checked first, then the code, then the body. [3, {...}] gives controlEvent, and
  // an unknown code throws before the body is examined.
  if (list.size() != 2) throw ProtocolError("A message must be a list of two elements");
  const int64_t* code = list[0].asInt();
  if (!code) throw ProtocolError(std::string("A message's action must be an integer, not ") + list[0].typeName());
  for (MessageAction action : allMessageActions) {
    if (wireCode(action) != *code) continue;
    const ValueMap* body = list[1].asMap();
    if (!body) throw ProtocolError(std::string("A message's body must be a map, not ") + list[1].typeName());
    return Message{action, *body};
  }
  throw ProtocolError("Unknown message action: " + std::to_string(*code));
}

}  // namespace tundel
