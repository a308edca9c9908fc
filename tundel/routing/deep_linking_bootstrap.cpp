/*
 * Registers one static observer with the route information dispatcher, keeps the first non-empty
 * pushed route, and stops listening on markRouterReady. The router's creator then claims that
 * route once through takeCapturedRoute.
 */
#include "tundel/routing/deep_linking_bootstrap.h"

#include <utility>

namespace tundel {

bool _TundelDeepLinkObserver::didPushRouteInformation(const ui::RouteInformation& routeInformation) {
  return TundelDeepLinkingBootstrap::_capture(routeInformation);
}

_TundelDeepLinkObserver& TundelDeepLinkingBootstrap::observer() {
  // A function-local static, so install and markRouterReady add and remove the same pointer.
  static _TundelDeepLinkObserver instance;
  return instance;
}

void TundelDeepLinkingBootstrap::install() {
  // The installed_ flag prevents the observer from being registered twice.
  if (installed_) return;
  ui::RouteInformationDispatcher::instance().addObserver(&observer());
  installed_ = true;
}

void TundelDeepLinkingBootstrap::markRouterReady() {
  if (!installed_) return;
  ui::RouteInformationDispatcher::instance().removeObserver(&observer());
  installed_ = false;
}

std::optional<ui::RouteInformation> TundelDeepLinkingBootstrap::takeCapturedRoute() {
  return std::exchange(captured_, std::nullopt);
}

bool TundelDeepLinkingBootstrap::_capture(const ui::RouteInformation& routeInformation) {
  // Only the first route is kept until it is taken. After takeCapturedRoute, the next non-empty
  // push can be captured again.
  if (captured_ || routeInformation.uri.empty()) return false;
  captured_ = routeInformation;
  return true;
}

}  // namespace tundel
