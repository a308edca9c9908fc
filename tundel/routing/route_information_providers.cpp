/*
 * Implements two route information providers that both store routes in normalised form. One
 * registers itself with the platform's route dispatcher for its whole lifetime and stores every
 * pushed route. The local one only normalises its initial route and the routes its router reports,
 * and never registers.
 */
#include "tundel/routing/route_information_providers.h"

#include "tundel/routing/route_parser.h"
#include "ui/foundation/debug_print.h"

namespace tundel {

TundelRouteInformationProvider::TundelRouteInformationProvider(ui::RouteInformation initial)
    : ui::LocalRouteInformationProvider(std::move(initial)) {
  // Registration lasts exactly as long as the object: the constructor adds it and the destructor
  // removes it, so the dispatcher holds no pointer to a destroyed provider.
  ui::RouteInformationDispatcher::instance().addObserver(this);
}

TundelRouteInformationProvider::~TundelRouteInformationProvider() {
  ui::RouteInformationDispatcher::instance().removeObserver(this);
}

bool TundelRouteInformationProvider::didPushRouteInformation(const ui::RouteInformation& info) {
  ui::RouteInformation normalized = normalizeRouteInformation(info);
  ui::debugPrint("TundelRouteInformationProvider.didPushRouteInformation: " + info.uri + " -> " + normalized.uri);
  set(std::move(normalized));
  // Reports every push as handled.
  return true;
}

TundelLocalRouteInformationProvider::TundelLocalRouteInformationProvider(const ui::RouteInformation& initial)
    : ui::LocalRouteInformationProvider(normalizeRouteInformation(initial)) {}

void TundelLocalRouteInformationProvider::routerReportsNewRouteInformation(const ui::RouteInformation& info) {
  ui::RouteInformation normalized = normalizeRouteInformation(info);
  // The comparison uses the normalised form, so a report of the route already held causes no set
  // and no notification.
  if (normalized.uri == value().uri) return;
  set(std::move(normalized));
}

}  // namespace tundel
