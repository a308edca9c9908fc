// What an application widget shows: the router's screens when it has a
// delegate (their navigator brings the overlay), else a home widget in an
// overlay of its own, so that tooltips, menus and drag feedback have one.
// Used by the material and iOS-style application widgets.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/navigation/overlay_entry.h"

namespace ui {

class BackButtonDispatcher;
class RouteInformationParser;
class RouteInformationProvider;
class RouterDelegate;

// The router's four parts, all owned by the caller and outliving the app.
struct AppRouterConfig {
  RouteInformationProvider* routeInformationProvider = nullptr;
  RouteInformationParser* routeInformationParser = nullptr;
  RouterDelegate* routerDelegate = nullptr;
  BackButtonDispatcher* backButtonDispatcher = nullptr;
};

class AppContent final : public StatefulWidget {
 public:
  struct Props {
    AppRouterConfig router = {};
    WidgetRef home = {};
    Key key = {};
  };
  explicit AppContent(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class AppContentState final : public State<AppContent> {
 public:
  void didUpdateWidget(const AppContent& old) override;
  WidgetRef build(BuildContext& context) override;

 private:
  // Home's layer: it keeps its place (and state) across rebuilds.
  OverlayEntryRef home_;
};

}  // namespace ui
