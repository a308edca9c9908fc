// Navigator: a history of routes shown through an overlay. Pages given
// declaratively (the `pages` list, matched by key across updates) mix with
// routes pushed imperatively (dialogs, sheets, menus), which stay above the
// page they were pushed over and go when it goes. push returns the route's
// result; pop completes it; maybePop honours the current route's pop guard;
// removeRoute takes out a route that is not on top. Navigator::maybeOf
// finds the nearest (or the root) navigator.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/navigation/route.h"

#include <functional>
#include <vector>

namespace ui {

class NavigatorState;

// Hears the navigator's changes (hero controllers, analytics).
class NavigatorObserver {
 public:
  virtual ~NavigatorObserver() = default;
  virtual void didPush(Route& route, Route* previous) {
    (void)route;
    (void)previous;
  }
  virtual void didPop(Route& route, Route* previous) {
    (void)route;
    (void)previous;
  }
  // A back swipe started to drive `route` by hand over `previous`, and
  // ended (the pop or the return follows at once).
  virtual void didStartUserGesture(Route& route, Route* previous) {
    (void)route;
    (void)previous;
  }
  virtual void didStopUserGesture() {}
};

class Navigator final : public StatefulWidget {
 public:
  struct Props {
    std::vector<std::shared_ptr<const Page>> pages = {};
    // A page's route was popped by the navigator (a back button, a
    // barrier): the owner should drop the page from its list.
    std::function<void(const Page& page, const std::any& result)> onDidRemovePage = {};
    // Without pages: the first route, made by onGenerateRoute.
    std::string initialRoute = "/";
    std::function<RouteRef(const RouteSettings&)> onGenerateRoute = {};
    // Owned by the caller; they must outlive the navigator.
    std::vector<NavigatorObserver*> observers = {};
    Key key = {};
  };
  explicit Navigator(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;

  static NavigatorState* maybeOf(const BuildContext& context, bool root = false);
};

class NavigatorState final : public State<Navigator> {
 public:
  // Pushes `route` on top with its entrance; the future completes when it leaves.
  std::shared_ptr<RouteFuture> push(RouteRef route);
  // Pushes `route` and removes the current one (completed with `result`).
  std::shared_ptr<RouteFuture> pushReplacement(RouteRef route, std::any result = {});
  // Pops the current route with `result`, guard or not; nothing when it is the only one.
  void pop(std::any result = {});
  // Pops unless the current route's guard refuses; false when there is
  // nothing this navigator could pop (the request should go further up).
  bool maybePop(std::any result = {});
  bool canPop() const;
  // Pops until `predicate` holds for the current route.
  void popUntil(const std::function<bool(const Route&)>& predicate);
  // Takes `route` out at once (no exit), completing it with `result`.
  void removeRoute(Route& route, std::any result = {});
  // A popped route finished its exit.
  void finalizeRoute(Route& route);
  // For routes: a back swipe drives `route` by hand, or stopped (observers hear it).
  void didStartUserGesture(Route& route);
  void didStopUserGesture();

  // The routes from the bottom, including those still leaving.
  std::vector<RouteRef> routes() const;
  Route* currentRoute() const;
  bool isCurrent(const Route& route) const { return currentRoute() == &route; }
  bool isActive(const Route& route) const;
  bool isFirst(const Route& route) const;
  // The overlay the routes show in (null before the first build).
  OverlayState* overlay() const;

  void initState() override;
  void didUpdateWidget(const Navigator& old) override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

 private:
  struct Entry {
    RouteRef route;
    bool popping = false;
  };
  void adopt(Route& route);
  void updatePages(bool initial);
  void routesChanged();
  void syncOverlay();
  std::vector<OverlayEntryRef> allEntries() const;
  int topIndex() const;

  std::vector<Entry> history_;
  GlobalKey overlayKey_{"navigator overlay"};
  bool disposed_ = false;
};

}  // namespace ui
