// Router: shows what its delegate builds for the current route. The
// provider says which route that is (a deep link, a URL); the parser turns
// it into the delegate's configuration and back; after each build that
// changed the configuration the router reports the route it shows. Back
// requests reach the delegate through the back-button dispatcher; a router
// nested below another finds the outer one's dispatcher to take its own
// back requests from.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/framework/state.h"
#include "ui/widgets/navigation/back_button_dispatcher.h"
#include "ui/widgets/navigation/route_information_provider.h"

#include <any>
#include <optional>

namespace ui {

class RouteInformationParser {
 public:
  virtual ~RouteInformationParser() = default;
  virtual std::any parseRouteInformation(const RouteInformation& info) = 0;
  // The route a configuration shows, to report (nothing: report nothing).
  virtual std::optional<RouteInformation> restoreRouteInformation(const std::any& configuration) {
    (void)configuration;
    return std::nullopt;
  }
};

class RouterDelegate : public ChangeNotifier {
 public:
  virtual WidgetRef build(BuildContext& context) = 0;
  virtual void setNewRoutePath(const std::any& configuration) = 0;
  // A back request; false lets it go further (the app may close).
  virtual bool popRoute() = 0;
  // What it shows now, for reporting (empty: nothing to report).
  virtual std::any currentConfiguration() const { return {}; }
};

class Router final : public StatefulWidget {
 public:
  struct Props {
    // All owned by the caller; they must outlive the router.
    RouteInformationProvider* routeInformationProvider = nullptr;
    RouteInformationParser* routeInformationParser = nullptr;
    RouterDelegate* routerDelegate = nullptr;
    BackButtonDispatcher* backButtonDispatcher = nullptr;
    Key key = {};
  };
  explicit Router(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  // The back-button dispatcher of the nearest router above `context`,
  // subscribing `context`; null outside any router or when it has none.
  static BackButtonDispatcher* maybeBackButtonDispatcherOf(BuildContext& context);
  const Props props;
};

}  // namespace ui
