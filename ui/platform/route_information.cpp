/*
 * Keeps the observers in registration order and offers each push to them in turn until one returns
 * true. Duplicates are allowed, and removeObserver drops every entry of that pointer.
 */
#include "ui/platform/route_information.h"

#include <algorithm>

namespace ui {

RouteInformationDispatcher& RouteInformationDispatcher::instance() {
  static RouteInformationDispatcher dispatcher;
  return dispatcher;
}

void RouteInformationDispatcher::addObserver(RouteInformationObserver* observer) { observers_.push_back(observer); }

void RouteInformationDispatcher::removeObserver(RouteInformationObserver* observer) {
  // std::erase removes all equal entries, not just the first.
  std::erase(observers_, observer);
}

bool RouteInformationDispatcher::pushRouteInformation(const RouteInformation& routeInformation) {
  // A copy, so an observer may unregister itself while handling the push.
  const auto observers = observers_;
  for (RouteInformationObserver* observer : observers)
    if (observer->didPushRouteInformation(routeInformation)) return true;
  return false;
}

}  // namespace ui
