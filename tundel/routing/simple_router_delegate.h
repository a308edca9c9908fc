// SimpleRouterDelegate: the page's router delegate. Its configuration is the
// route state's string; a route from the platform sets the route state; any
// route-state change rebuilds the router, which builds the page's navigator.
// A back request asks the page first, then pops the navigator.
#pragma once

#include "tundel/routing/route_state.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/router.h"

#include <functional>

namespace tundel {

class SimpleRouterDelegate final : public ui::RouterDelegate {
 public:
  struct Options {
    std::function<ui::WidgetRef(ui::BuildContext&)> buildNavigator;
    // The page's own answer to a back request; true when it handled it.
    std::function<bool()> handleSystemPop;
    // The navigator to pop when the page did not handle a back request.
    std::function<ui::NavigatorState*()> navigator;
  };
  // `routeState` must outlive the delegate.
  SimpleRouterDelegate(RouteState& routeState, Options options);
  ~SimpleRouterDelegate() override;

  ui::WidgetRef build(ui::BuildContext& context) override;
  void setNewRoutePath(const std::any& configuration) override;
  bool popRoute() override;
  std::any currentConfiguration() const override;

 private:
  RouteState& routeState_;
  Options options_;
  ui::ListenerId listener_ = 0;
};

}  // namespace tundel
