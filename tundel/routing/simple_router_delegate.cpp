/*
 * Ties the router to RouteState. A platform route sets the state, and each state change is re-sent
 * as this delegate's own notification, so the router rebuilds the navigator. Back requests go to
 * the page, then to the navigator.
 */
#include "tundel/routing/simple_router_delegate.h"

namespace tundel {

SimpleRouterDelegate::SimpleRouterDelegate(RouteState& routeState, Options options)
    : routeState_(routeState), options_(std::move(options)) {
  // The listener captures this, so the destructor removes it. This is why routeState must outlive
  // the delegate.
  listener_ = routeState_.addListener([this] { notifyListeners(); });
}

SimpleRouterDelegate::~SimpleRouterDelegate() { routeState_.removeListener(listener_); }

ui::WidgetRef SimpleRouterDelegate::build(ui::BuildContext& context) { return options_.buildNavigator(context); }

void SimpleRouterDelegate::setNewRoutePath(const std::any& configuration) {
  if (const auto* route = std::any_cast<std::string>(&configuration)) routeState_.setRoute(*route);
}

bool SimpleRouterDelegate::popRoute() {
  // The page's handler goes first. If it is absent or returns false, the navigator's maybePop
  // decides, and the result is false when there is no navigator.
  if (options_.handleSystemPop && options_.handleSystemPop()) return true;
  ui::NavigatorState* navigator = options_.navigator ? options_.navigator() : nullptr;
  return navigator && navigator->maybePop();
}

std::any SimpleRouterDelegate::currentConfiguration() const {
  // An empty route is reported as no configuration at all, an empty std::any.
  if (routeState_.route().empty()) return {};
  return routeState_.route();
}

}  // namespace tundel
