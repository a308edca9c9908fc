/*
 * Keeps the navigator's history as a vector of entries, each a route plus a popping flag. A
 * popping route stays in the history, and its overlay entries stay shown, until finalizeRoute
 * drops it, while the queries skip it. Every structural change ends in routesChanged, which tells
 * each route which one is above it and then hands the overlay all routes' entries in history
 * order. push, pop and removeRoute edit the history directly, and updatePages reconciles it with
 * the widget's page list. Observers hear of each push, pop or gesture after the history has
 * changed.
 */
#include "ui/widgets/navigation/navigator.h"

#include "ui/foundation/debug_print.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/navigation/modal_route.h"
#include "ui/widgets/navigation/overlay.h"

#include <algorithm>

namespace ui {

std::unique_ptr<StateBase> Navigator::createState() const { return std::make_unique<NavigatorState>(); }

// With root, this is the outermost navigator above context; otherwise it is the nearest.
NavigatorState* Navigator::maybeOf(const BuildContext& context, bool root) {
  return root ? context.findRootAncestorStateOfType<NavigatorState>()
              : context.findAncestorStateOfType<NavigatorState>();
}

// ---- queries

std::vector<RouteRef> NavigatorState::routes() const {
  std::vector<RouteRef> out;
  for (const Entry& e : history_) out.push_back(e.route);
  return out;
}

// Scans from the top and skips entries still leaving, so a route in its exit is never current; -1
// on an empty history or when every entry is popping.
int NavigatorState::topIndex() const {
  for (int i = int(history_.size()) - 1; i >= 0; --i)
    if (!history_[size_t(i)].popping) return i;
  return -1;
}

Route* NavigatorState::currentRoute() const {
  const int i = topIndex();
  return i < 0 ? nullptr : history_[size_t(i)].route.get();
}

bool NavigatorState::isActive(const Route& route) const {
  return std::any_of(history_.begin(), history_.end(),
                     [&](const Entry& e) { return e.route.get() == &route && !e.popping; });
}

// Only the lowest non-leaving entry counts; false on an empty history.
bool NavigatorState::isFirst(const Route& route) const {
  for (const Entry& e : history_) {
    if (e.popping) continue;
    return e.route.get() == &route;
  }
  return false;
}

// Counts only routes that are not leaving, so the last active one can never be popped: history [A,
// B popping] gives 1, so false.
bool NavigatorState::canPop() const {
  int active = 0;
  for (const Entry& e : history_) active += e.popping ? 0 : 1;
  return active > 1;
}

// ---- changes

void NavigatorState::adopt(Route& route) {
  // The back-pointer is set before install, so the route can already reach its navigator while it
  // builds its overlay entries.
  route.navigator_ = this;
  route.install();
}

OverlayState* NavigatorState::overlay() const { return overlayKey_.currentState<OverlayState>(); }

std::shared_ptr<RouteFuture> NavigatorState::push(RouteRef route) {
  if (!route) return std::make_shared<RouteFuture>();
  // Read before the new route joins the history, so observers get the route that was current until
  // now.
  Route* previous = currentRoute();
  adopt(*route);
  history_.push_back({route, false});
  // didPush runs once the entry is appended, so the route is already current when it starts its
  // entrance; routesChanged then places its overlay entries.
  route->didPush();
  routesChanged();
  // A copy of the observer list is iterated.
  const auto observers = widget().props.observers;
  for (NavigatorObserver* o : observers) o->didPush(*route, previous);
  // The future completes when the route leaves, with the result it is popped or removed with.
  return route->popped();
}

void NavigatorState::didStartUserGesture(Route& route) {
  // Ends as the last non-leaving route before `route` in the history; null when nothing active
  // lies under it.
  Route* below = nullptr;
  for (const Entry& e : history_) {
    if (e.route.get() == &route) break;
    if (!e.popping) below = e.route.get();
  }
  const auto observers = widget().props.observers;
  for (NavigatorObserver* o : observers) o->didStartUserGesture(route, below);
}

void NavigatorState::didStopUserGesture() {
  const auto observers = widget().props.observers;
  for (NavigatorObserver* o : observers) o->didStopUserGesture();
}

std::shared_ptr<RouteFuture> NavigatorState::pushReplacement(RouteRef route, std::any result) {
  Route* old = currentRoute();
  // The strong reference keeps the old route alive across the push; if there was no current route
  // this is a plain push.
  RouteRef keep = old ? old->shared_from_this() : nullptr;
  auto future = push(std::move(route));
  // Removed after the new route entered, with no exit of its own, so the new one appears over
  // nothing else.
  if (keep) removeRoute(*keep, std::move(result));
  return future;
}

void NavigatorState::pop(std::any result) {
  const int i = topIndex();
  // Does nothing with no current route or when it is the last active one.
  if (i < 0 || !canPop()) return;
  RouteRef route = history_[size_t(i)].route;
  // Marked first: a route without an exit duration finishes inside didPop.
  history_[size_t(i)].popping = true;
  // A refusing route is unmarked again and nothing else happens: no observers, no didPopNext.
  if (!route->didPop(result)) {
    for (Entry& e : history_)
      if (e.route == route) e.popping = false;
    return;
  }
  route->onPopInvoked(true, result);
  // The route below follows its exit and is current now.
  Route* below = currentRoute();
  // Computed after marking, so this is the route that is current now.
  if (below) below->didPopNext(*route);
  const auto observers = widget().props.observers;
  for (NavigatorObserver* o : observers) o->didPop(*route, below);
  // Only page-backed routes report to onDidRemovePage, so the owner can drop that page from its
  // list.
  if (route->page() && widget().props.onDidRemovePage) widget().props.onDidRemovePage(*route->page(), result);
  routesChanged();
  // Routes without an exit leave at once.
  if (!dynamic_cast<ModalRoute*>(route.get())) finalizeRoute(*route);
}

bool NavigatorState::maybePop(std::any result) {
  Route* route = currentRoute();
  if (!route) return false;
  // false only for no route or bubble; doNotPop still counts as handled.
  switch (route->popDisposition()) {
    case PopDisposition::bubble: return false;
    case PopDisposition::doNotPop:
      // Handled: the guard hears that it refused.
      route->onPopInvoked(false, result);
      return true;
    case PopDisposition::pop: pop(std::move(result)); return true;
  }
  return false;
}

void NavigatorState::popUntil(const std::function<bool(const Route&)>& predicate) {
  // currentRoute is read again after each pop, since the popped one is now skipped. Example: [A,
  // B, C] with a predicate true for A pops C, then B, and stops at A.
  for (Route* route = currentRoute(); route && !predicate(*route) && canPop(); route = currentRoute()) pop();
}

void NavigatorState::removeRoute(Route& route, std::any result) {
  // Unlike pop, this has no exit, no observers and no didPopNext, and it works on a route at any
  // depth.
  auto it = std::find_if(history_.begin(), history_.end(), [&](const Entry& e) { return e.route.get() == &route; });
  if (it == history_.end()) return;
  RouteRef keep = it->route;
  history_.erase(it);
  // Completed before dispose, so the future gets `result` while the route is still whole.
  keep->didComplete(result);
  keep->dispose();
  keep->navigator_ = nullptr;
  routesChanged();
}

void NavigatorState::finalizeRoute(Route& route) {
  // Does not complete the route (pop already gave it its result); after the navigator is disposed,
  // routesChanged is skipped.
  auto it = std::find_if(history_.begin(), history_.end(), [&](const Entry& e) { return e.route.get() == &route; });
  if (it == history_.end()) return;
  RouteRef keep = it->route;
  history_.erase(it);
  keep->dispose();
  keep->navigator_ = nullptr;
  if (!disposed_) routesChanged();
}

void NavigatorState::routesChanged() {
  // Each route learns which one is above it now.
  for (size_t i = 0; i < history_.size(); ++i) {
    // The top entry, even a leaving one, gets null.
    Route* next = i + 1 < history_.size() ? history_[i + 1].route.get() : nullptr;
    history_[i].route->didChangeNext(next);
  }
  syncOverlay();
}

std::vector<OverlayEntryRef> NavigatorState::allEntries() const {
  // Bottom route's entries first, leaving routes included, so the overlay's order follows the
  // history.
  std::vector<OverlayEntryRef> entries;
  for (const Entry& e : history_)
    for (const auto& o : e.route->overlayEntries()) entries.push_back(o);
  return entries;
}

void NavigatorState::syncOverlay() {
  // Before the overlay is built, a rebuild makes build pass these entries as its initial ones.
  if (auto* overlay = overlayKey_.currentState<OverlayState>()) overlay->rearrange(allEntries());
  else if (mounted()) setState();
}

// Rebuilds the history from the page list. Each page reuses the first unused, non-leaving old
// route whose page canUpdate it, followed by the pageless routes right above that route; an
// unmatched page gets a new route from createRoute. Example: old [P1, D, P2], pages [P2', P1']
// matching P2 and P1 gives [P2, P1, D], with D still above P1.
void NavigatorState::updatePages(bool initial) {
  const auto& pages = widget().props.pages;
  std::vector<Entry> old = std::move(history_);
  history_.clear();
  std::vector<bool> used(old.size(), false);
  std::vector<RouteRef> added;
  // The old top is the topmost entry that was not already leaving.
  Route* oldTop = nullptr;
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    if (!it->popping) {
      oldTop = it->route.get();
      break;
    }
  }
  for (const auto& page : pages) {
    if (!page) continue;
    size_t match = old.size();
    for (size_t i = 0; i < old.size(); ++i) {
      if (!used[i] && !old[i].popping && old[i].route->page() && old[i].route->page()->canUpdate(*page)) {
        match = i;
        break;
      }
    }
    if (match < old.size()) {
      used[match] = true;
      old[match].route->didChangePage(page);
      history_.push_back(old[match]);
      // Routes pushed over this page stay over it.
      for (size_t j = match + 1; j < old.size() && !old[j].route->page(); ++j) {
        used[j] = true;
        history_.push_back(old[j]);
      }
      continue;
    }
    RouteRef route = page->createRoute(context());
    if (!route) continue;
    route->page_ = page;
    adopt(*route);
    history_.push_back({route, false});
    added.push_back(route);
  }
  // Pageless routes before the first page (pushed over nothing) stay at the bottom.
  for (size_t j = 0; j < old.size() && !old[j].route->page(); ++j) {
    // Such routes sit below every page and were skipped by the matching loop above.
    if (used[j]) continue;
    used[j] = true;
    history_.insert(history_.begin(), old[j]);
  }
  // What left: the old top leaves with its exit, the rest at once; routes
  // already leaving keep leaving on top.
  for (size_t i = 0; i < old.size(); ++i) {
    if (used[i]) continue;
    Entry& e = old[i];
    if (e.popping) {
      // A route already in its exit keeps it and goes on top.
      history_.push_back(e);
    } else if (e.route.get() == oldTop && !history_.empty()) {
      // The old top leaves with its exit, but only if something remains below it; non-modal routes
      // finish at once.
      RouteRef leaving = e.route;
      history_.push_back({leaving, true});
      leaving->didPop({});
      if (!dynamic_cast<ModalRoute*>(leaving.get())) finalizeRoute(*leaving);
    } else {
      // Any other unmatched route is completed with an empty result and disposed at once, without
      // onDidRemovePage.
      e.route->didComplete({});
      e.route->dispose();
      e.route->navigator_ = nullptr;
    }
  }
  // A new route on top enters; the others (and the first ones) just appear.
  Route* newTop = currentRoute();
  for (const RouteRef& route : added) {
    // On the first build every route just appears; afterwards only a new route that lands on top
    // gets an entrance.
    if (!initial && route.get() == newTop) route->didPush();
    else route->didAdd();
  }
  // An older, surviving route ended up on top, and it is told as if the old top had been popped
  // off it.
  if (!initial && newTop && newTop != oldTop &&
      std::find(added.begin(), added.end(), newTop->shared_from_this()) == added.end() && oldTop) {
    // An older route is on top again, as after a pop: it regains the focus.
    newTop->didPopNext(*oldTop);
  }
  routesChanged();
}

void NavigatorState::initState() {
  // A non-empty page list takes precedence; otherwise one route comes from onGenerateRoute, and
  // with neither the history stays empty.
  if (!widget().props.pages.empty()) {
    updatePages(true);
    return;
  }
  if (widget().props.onGenerateRoute) {
    RouteRef route = widget().props.onGenerateRoute({.name = widget().props.initialRoute});
    if (route) {
      adopt(*route);
      history_.push_back({route, false});
      route->didAdd();
      routesChanged();
    }
  }
}

void NavigatorState::didUpdateWidget(const Navigator& old) {
  // vector != compares the shared_ptrs, so a new list holding the same page objects does not
  // reconcile again.
  if (old.props.pages != widget().props.pages) updatePages(false);
}

void NavigatorState::dispose() {
  // Set first, so a finalizeRoute reached during disposal skips routesChanged. The routes are
  // disposed without being completed.
  disposed_ = true;
  auto history = std::move(history_);
  history_.clear();
  for (Entry& e : history) {
    e.route->dispose();
    e.route->navigator_ = nullptr;
  }
}

WidgetRef NavigatorState::build(BuildContext&) {
  // The overlay carries overlayKey_ so syncOverlay and overlay() can reach its state;
  // initialEntries only matters when the overlay is first built.
  return make<FocusScope>(
      {.debugLabel = "navigator", .child = make<Overlay>({.initialEntries = allEntries(), .key = overlayKey_})});
}

}  // namespace ui
