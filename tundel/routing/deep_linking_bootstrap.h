// Captures the first deep link the platform pushes before the page's router
// exists, so that the router can start on it. Installed by the application's
// entry; the page control calls markRouterReady when it creates its router.
#pragma once

#include "ui/platform/route_information.h"

#include <optional>

namespace tundel {

class _TundelDeepLinkObserver final : public ui::RouteInformationObserver {
 public:
  bool didPushRouteInformation(const ui::RouteInformation& routeInformation) override;
};

class TundelDeepLinkingBootstrap {
 public:
  // Registers the observer once; a second call does nothing.
  static void install();
  // Unregisters the observer if registered and clears the installed flag.
  static void markRouterReady();
  // The captured route, if any, cleared by the taking.
  static std::optional<ui::RouteInformation> takeCapturedRoute();
  static bool isInstalled() { return installed_; }

  // Stores the first non-empty route; false when one is already captured or
  // the route's URI is empty.
  static bool _capture(const ui::RouteInformation& routeInformation);

 private:
  static _TundelDeepLinkObserver& observer();
  static inline bool installed_ = false;
  static inline std::optional<ui::RouteInformation> captured_;
};

}  // namespace tundel
