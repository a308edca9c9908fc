// Routes that float over the page: DialogRoute (a dimming barrier, dismissed
// by a tap on it unless modal, fading in) and PopupRoute (menus: a clear
// barrier any tap outside dismisses). showDialog pushes one on the root
// navigator and returns its result.
#pragma once

#include "ui/widgets/navigation/modal_route.h"

#include <functional>

namespace ui {

struct DialogRouteOptions {
  std::function<WidgetRef(BuildContext&)> builder = {};
  bool barrierDismissible = true;
  Color barrierColor = Color(0x8A000000);
  std::string barrierLabel = {};
  Duration transitionDuration = std::chrono::milliseconds(150);
  CurveRef curve = Curves::easeOut;
};

class DialogRoute : public ModalRoute {
 public:
  DialogRoute(RouteSettings settings, DialogRouteOptions options);
  WidgetRef buildPage(BuildContext& context, const AnimationRef& animation,
                      const AnimationRef& secondaryAnimation) override;
  WidgetRef buildTransitions(BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) override;

 private:
  DialogRouteOptions options_;
};

class PopupRoute : public DialogRoute {
 public:
  PopupRoute(RouteSettings settings, DialogRouteOptions options);
};

// Pushes a dialog on the root navigator above `context` (the nearest one
// with useRootNavigator false); an empty future when there is none.
std::shared_ptr<RouteFuture> showDialog(BuildContext& context, DialogRouteOptions options,
                                        bool useRootNavigator = true);

}  // namespace ui
