// Where a Router gets the current route from, and where it reports the route
// it shows: the platform (deep links pushed to the app; the reported route
// is kept as the platform's current one) or a local value for nested routers
// and tests.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/platform/route_information.h"

namespace ui {

class RouteInformationProvider : public ChangeNotifier {
 public:
  virtual const RouteInformation& value() const = 0;
  // The router shows `info` now (after a build of its delegate).
  virtual void routerReportsNewRouteInformation(const RouteInformation& info) = 0;
};

// A plain value: set() notifies the router; reports just update it.
class LocalRouteInformationProvider : public RouteInformationProvider {
 public:
  explicit LocalRouteInformationProvider(RouteInformation initial = {.uri = "/"}) : value_(std::move(initial)) {}
  const RouteInformation& value() const override { return value_; }
  void set(RouteInformation info) {
    value_ = std::move(info);
    notifyListeners();
  }
  void routerReportsNewRouteInformation(const RouteInformation& info) override { value_ = info; }

 private:
  RouteInformation value_;
};

// Follows the routes the platform pushes (registered with the platform's
// dispatcher while it lives); starts at `initial` (the URI the app was
// opened with).
class PlatformRouteInformationProvider final : public LocalRouteInformationProvider, public RouteInformationObserver {
 public:
  explicit PlatformRouteInformationProvider(RouteInformation initial = {.uri = "/"});
  ~PlatformRouteInformationProvider() override;
  bool didPushRouteInformation(const RouteInformation& info) override;
  // Routes reported by the router, oldest first (the app's history).
  const std::vector<std::string>& reported() const { return reported_; }
  void routerReportsNewRouteInformation(const RouteInformation& info) override;

 private:
  std::vector<std::string> reported_;
};

}  // namespace ui
