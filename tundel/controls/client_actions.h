// Client actions: what a click on a control can do on the client before its
// event goes to the backend — open the control's "url" in the browser and
// call the methods its "action" names on other controls. Buttons,
// containers, list tiles and text spans run them.
#pragma once

#include "tundel/protocol/value.h"

#include <functional>
#include <optional>
#include <string>

namespace tundel {

class Control;
class ControlSession;

struct UrlTarget {
  std::string url;
  std::optional<std::string> target;
  bool operator==(const UrlTarget&) const = default;
};

// A string is the URL; a map gives "url" and "target"; else nothing.
std::optional<UrlTarget> parseUrl(const Value& value);

// Opens a URL; the platform's browser unless a test replaces it. Only safe
// schemes are opened (url_opener.h).
using UrlLauncher = std::function<void(const UrlTarget&)>;
void openInBrowser(const UrlTarget& url);

// Whether the control has a "url" or an "action".
bool hasControlActions(const Control& control);
// Opens "url" with `launch`, then runs "action" through the control's session.
void runControlActions(const Control& control, const UrlLauncher& launch = openInBrowser);
// Each map of `actions` (a list, or one value) calls "method" with "args"
// (plus "_from_gesture": true) on the control "service_id", without waiting;
// a missing target or a failure is only logged.
void runClientActions(const Value& actions, ControlSession& session);

}  // namespace tundel
