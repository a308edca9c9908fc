/*
 * Ties a local route value to the platform dispatcher for the provider's lifetime, and records the
 * router's reports as history.
 */
#include "ui/widgets/navigation/route_information_provider.h"

namespace ui {

PlatformRouteInformationProvider::PlatformRouteInformationProvider(RouteInformation initial)
    : LocalRouteInformationProvider(std::move(initial)) {
  RouteInformationDispatcher::instance().addObserver(this);
}

PlatformRouteInformationProvider::~PlatformRouteInformationProvider() {
  RouteInformationDispatcher::instance().removeObserver(this);
}

bool PlatformRouteInformationProvider::didPushRouteInformation(const RouteInformation& info) {
  set(info);
  return true;
}

void PlatformRouteInformationProvider::routerReportsNewRouteInformation(const RouteInformation& info) {
  // Repeats in a row are dropped: reports of /a, /a, /b leave history /a, /b and update the value
  // only twice.
  if (!reported_.empty() && reported_.back() == info.uri) return;
  reported_.push_back(info.uri);
  LocalRouteInformationProvider::routerReportsNewRouteInformation(info);
}

}  // namespace ui
