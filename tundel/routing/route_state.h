// RouteState: the page's current route string. The router delegate sets it
// from the platform or a backend "push_route"; the page listens and hands
// every change to the session, and the router rebuilds its navigator.
#pragma once

#include "ui/foundation/change_notifier.h"

#include <string>

namespace tundel {

class RouteState final : public ui::ChangeNotifier {
 public:
  const std::string& route() const { return route_; }
  // Notifies only when the route differs.
  void setRoute(std::string route) {
    if (route == route_) return;
    route_ = std::move(route);
    notifyListeners();
  }

 private:
  std::string route_;
};

}  // namespace tundel
