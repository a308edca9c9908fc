// Where the page's router gets its routes. TundelRouteInformationProvider
// follows the routes the platform pushes (deep links), normalised;
// TundelLocalRouteInformationProvider never talks to the platform and serves
// an embedded application, whose routes must not change the window's.
#pragma once

#include "ui/widgets/navigation/route_information_provider.h"

namespace tundel {

class TundelRouteInformationProvider final : public ui::LocalRouteInformationProvider,
                                             public ui::RouteInformationObserver {
 public:
  explicit TundelRouteInformationProvider(ui::RouteInformation initial);
  ~TundelRouteInformationProvider() override;
  // Takes every push, normalised.
  bool didPushRouteInformation(const ui::RouteInformation& info) override;
};

class TundelLocalRouteInformationProvider final : public ui::LocalRouteInformationProvider {
 public:
  explicit TundelLocalRouteInformationProvider(const ui::RouteInformation& initial);
  // Stores and notifies only a route that differs from the current one.
  void routerReportsNewRouteInformation(const ui::RouteInformation& info) override;
};

}  // namespace tundel
