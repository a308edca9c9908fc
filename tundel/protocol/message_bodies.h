// The bodies of the protocol's messages. Outgoing bodies write their keys in
// a fixed order (`toMap`); incoming bodies read them by key (`fromJson`) and
// throw ProtocolError when a required key is missing or of the wrong type.
#pragma once

#include "tundel/protocol/value.h"

#include <optional>
#include <string>

namespace tundel {

// The page name the backend routes on: the URL's path without one leading
// and one trailing "/", cut to its first two segments.
std::string pageNameFromUrl(const std::string& pageUrl);

struct RegisterClientRequestBody {
  std::optional<std::string> sessionId;
  std::string pageName;
  ValueMap page;
  ValueMap toMap() const;
};

struct RegisterClientResponseBody {
  std::optional<std::string> sessionId;
  ValueMap pagePatch;
  std::optional<std::string> error;
  // Nil and the empty string both mean success.
  bool succeeded() const { return !error || error->empty(); }
  static RegisterClientResponseBody fromJson(const ValueMap& map);
};

struct PatchControlRequestBody {
  int64_t id = 0;
  ValueList patch;
  static PatchControlRequestBody fromJson(const ValueMap& map);
};

struct ControlEventBody {
  int64_t target = 0;
  std::string name;
  Value data;
  ValueMap toMap() const;
};

struct UpdateControlBody {
  int64_t id = 0;
  ValueMap props;
  ValueMap toMap() const;
};

struct InvokeMethodRequestBody {
  static constexpr Duration defaultTimeout = Duration::fromSeconds(10);
  int64_t controlId = 0;
  std::string callId;
  std::string name;
  Value args;
  Duration timeout = defaultTimeout;
  static InvokeMethodRequestBody fromJson(const ValueMap& map);
};

struct InvokeMethodResponseBody {
  int64_t controlId = 0;
  std::string callId;
  Value result;
  std::optional<std::string> error;
  ValueMap toMap() const;
};

struct SessionCrashedBody {
  std::string message;
  static SessionCrashedBody fromJson(const ValueMap& map);
};

struct PythonOutputBody {
  std::string text;
  bool isStderr = false;
  static PythonOutputBody fromJson(const ValueMap& map);
};

}  // namespace tundel
