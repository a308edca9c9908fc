/*
 * Runs a control's client-side actions. It opens the control's "url" through a launcher and,
 * through the control's session, starts the method calls named in "action" on other controls. Each
 * call runs as a coroutine that nobody awaits, holds its target only weakly and logs a failure
 * instead of passing it on.
 */
#include "tundel/controls/client_actions.h"

#include "tundel/controls/url_opener.h"
#include "tundel/models/control.h"
#include "tundel/models/control_session.h"
#include "ui/foundation/debug_print.h"

#include <QCoroTask>

#include <chrono>

namespace tundel {
namespace {

// The target is taken weakly so that a pending action keeps no control alive.
QCoro::Task<> invokeAction(std::weak_ptr<Control> target, std::string method, Value args) {
  ControlRef control = target.lock();
  if (!control) co_return;
  // Calls run with a timeout of 3600 seconds.
  auto call = control->invokeMethod(method, std::move(args), std::chrono::seconds(3600));
  // The strong reference is dropped before waiting, so a control removed during a long call can
  // still be freed.
  control.reset();
  try {
    // Any exception from the call ends here, in the log.
    co_await std::move(call);
  } catch (const std::exception& e) {
    ui::debugPrint("Client action " + method + " failed: " + e.what());
  }
}

}  // namespace

std::optional<UrlTarget> parseUrl(const Value& value) {
  if (const std::string* url = value.asString()) return UrlTarget{*url, std::nullopt};
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const std::string* url = (*map)["url"].asString();
  if (!url) return std::nullopt;
  const std::string* target = (*map)["target"].asString();
  return UrlTarget{*url, target ? std::optional(*target) : std::nullopt};
}

void openInBrowser(const UrlTarget& url) { openUrl(url.url); }

bool hasControlActions(const Control& control) {
  return !control.properties()["url"].isNull() || !control.properties()["action"].isNull();
}

void runControlActions(const Control& control, const UrlLauncher& launch) {
  // The URL is opened before any action runs; an empty launcher skips it.
  if (const auto url = parseUrl(control.properties()["url"]); url && launch) launch(*url);
  // Actions run only while the control's session is still available.
  if (ControlSession* session = control.backendIfAlive()) runClientActions(control.properties()["action"], *session);
}

void runClientActions(const Value& actions, ControlSession& session) {
  if (actions.isNull()) return;
  const ValueList single{actions};
  // A single non-list value is wrapped, so one action and a list of them take the same path.
  const ValueList& list = actions.asList() ? *actions.asList() : single;
  for (const Value& action : list) {
    const ValueMap* map = action.asMap();
    if (!map) continue;
    const std::string method = (*map)["method"].toString();
    const Value& id = (*map)["service_id"];
    // A service_id that is not an integer finds no target.
    ControlRef target = id.asInt() ? session.controlsIndex().get(*id.asInt()) : nullptr;
    if (!target || !target->hasInvokeMethodListeners()) {
      ui::debugPrint("Client action target is not available: " + method + " on service " + id.debugString());
      continue;
    }
    ValueMap args = (*map)["args"].asMap() ? *(*map)["args"].asMap() : ValueMap{};
    // Every call is marked "_from_gesture": true, on top of any "args" the action gives.
    args.append("_from_gesture", true);
    // Started without awaiting, so the loop goes on to the next action at once.
    invokeAction(target, method, Value(std::move(args)));
  }
}

}  // namespace tundel
