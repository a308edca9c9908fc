/*
 * Converts protocol message bodies between their structs and the ValueMaps carried in messages,
 * and derives the backend's page name from a URL. Outgoing bodies build a map in a fixed key
 * order. Incoming bodies read each key through the helpers below, which throw ProtocolError naming
 * the key and the kind found, so a malformed body throws before any part of it is returned.
 */
#include "tundel/protocol/message_bodies.h"

#include "tundel/protocol/protocol_error.h"

#include <QUrl>

namespace tundel {
namespace {

// Returns the value under key when the kind test (a Value member such as isInt) passes; otherwise
// it throws, e.g. "Expected a map for "page_patch", got nothing" when the key is absent. Callers
// can then dereference the matching as-accessor without a null check.
const Value& required(const ValueMap& map, const char* key, bool (Value::*isKind)() const, const char* kind) {
  const Value* value = map.find(key);
  if (!value || !(value->*isKind)())
    throw ProtocolError(std::string("Expected ") + kind + " for \"" + key + "\", got " +
                        (value ? value->typeName() : "nothing"));
  return *value;
}

// A null value gives nullopt and a string gives its text; any other kind throws.
std::optional<std::string> optionalString(const ValueMap& map, const char* key) {
  const Value& value = map[key];
  if (value.isNull()) return std::nullopt;
  if (auto s = value.asString()) return *s;
  throw ProtocolError(std::string("Expected a string or nil for \"") + key + "\", got " + value.typeName());
}

// An empty optional is written as a null Value, so the key is still present, with nil.
Value orNull(const std::optional<std::string>& s) { return s ? Value(*s) : Value(); }

}  // namespace

std::string pageNameFromUrl(const std::string& pageUrl) {
  // The path as written in the URL: the backend names its pages that way
  // ("/my%20app" is page "my%20app").
  std::string path = QUrl(QString::fromStdString(pageUrl)).path(QUrl::FullyEncoded).toStdString();
  if (path.starts_with('/')) path.erase(0, 1);
  if (path.ends_with('/')) path.pop_back();
  const size_t first = path.find('/');
  if (path.empty() || first == std::string::npos) return path;
  const size_t second = path.find('/', first + 1);
  return second == std::string::npos ? path : path.substr(0, second);
}

ValueMap RegisterClientRequestBody::toMap() const {
  return ValueMap{{"session_id", orNull(sessionId)}, {"page_name", pageName}, {"page", page}};
}

RegisterClientResponseBody RegisterClientResponseBody::fromJson(const ValueMap& map) {
  RegisterClientResponseBody body;
  body.sessionId = optionalString(map, "session_id");
  body.pagePatch = *required(map, "page_patch", &Value::isMap, "a map").asMap();
  body.error = optionalString(map, "error");
  return body;
}

PatchControlRequestBody PatchControlRequestBody::fromJson(const ValueMap& map) {
  PatchControlRequestBody body;
  body.id = *required(map, "id", &Value::isInt, "an integer").asInt();
  body.patch = *required(map, "patch", &Value::isList, "a list").asList();
  return body;
}

ValueMap ControlEventBody::toMap() const { return ValueMap{{"target", target}, {"name", name}, {"data", data}}; }

ValueMap UpdateControlBody::toMap() const { return ValueMap{{"id", id}, {"props", props}}; }

InvokeMethodRequestBody InvokeMethodRequestBody::fromJson(const ValueMap& map) {
  InvokeMethodRequestBody body;
  body.controlId = *required(map, "control_id", &Value::isInt, "an integer").asInt();
  body.callId = *required(map, "call_id", &Value::isString, "a string").asString();
  body.name = *required(map, "name", &Value::isString, "a string").asString();
  body.args = map["args"];
  const Value& timeout = map["timeout"];
  // The upper bound is the largest second count whose microseconds still fit in int64. A null
  // timeout keeps defaultTimeout (10 s); any other non-integer kind, a string for one, throws.
  if (auto seconds = timeout.asInt()) {
    // A negative limit would expire at once, exactly like zero.
    body.timeout = Duration::fromSeconds(std::clamp<int64_t>(*seconds, 0, INT64_MAX / 1000000));
  } else if (!timeout.isNull()) {
    throw ProtocolError(std::string("Expected an integer for \"timeout\", got ") + timeout.typeName());
  }
  return body;
}

ValueMap InvokeMethodResponseBody::toMap() const {
  return ValueMap{{"control_id", controlId}, {"call_id", callId}, {"result", result}, {"error", orNull(error)}};
}

SessionCrashedBody SessionCrashedBody::fromJson(const ValueMap& map) {
  return {*required(map, "message", &Value::isString, "a string").asString()};
}

PythonOutputBody PythonOutputBody::fromJson(const ValueMap& map) {
  PythonOutputBody body;
  body.text = *required(map, "text", &Value::isString, "a string").asString();
  const Value& isStderr = map["is_stderr"];
  // Only a bool or a null passes; a null is read as false through the toBool fallback.
  if (!isStderr.isNull() && !isStderr.isBool())
    throw ProtocolError(std::string("Expected a boolean or nil for \"is_stderr\", got ") + isStderr.typeName());
  body.isStderr = isStderr.toBool(false);
  return body;
}

}  // namespace tundel
