// A route: one entry of a Navigator's history, showing itself through
// overlay entries. The navigator drives its lifecycle (install, push or
// add, pop, complete, dispose); the result of a push completes when it
// is popped or removed. ModalRoute (modal_route.h) is what pages, dialogs,
// sheets and popups derive from.
#pragma once

#include "ui/foundation/key.h"
#include "ui/widgets/navigation/overlay_entry.h"
#include "ui/widgets/navigation/route_future.h"

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ui {

class NavigatorState;
class Page;

struct RouteSettings {
  std::string name = {};
  std::any arguments = {};
};

// What a pop request should do, as a route's pop guard sees it.
enum class PopDisposition { pop, doNotPop, bubble };

class Route : public std::enable_shared_from_this<Route> {
 public:
  explicit Route(RouteSettings settings = {}) : settings_(std::move(settings)) {}
  virtual ~Route();
  Route(const Route&) = delete;
  Route& operator=(const Route&) = delete;

  const RouteSettings& settings() const { return settings_; }
  NavigatorState* navigator() const { return navigator_; }
  const std::vector<OverlayEntryRef>& overlayEntries() const { return entries_; }
  // Completes when the route leaves the navigator.
  const std::shared_ptr<RouteFuture>& popped() const { return popped_; }
  // The page this route shows (null for routes pushed imperatively).
  const std::shared_ptr<const Page>& page() const { return page_; }
  bool isCurrent() const;
  bool isActive() const;
  bool isFirst() const;

  // ---- lifecycle, called by the navigator
  // Makes the overlay entries.
  virtual void install() {}
  // Pushed on top: run the entrance.
  virtual void didPush() {}
  // Added without an entrance (initial routes, pages added below the top).
  virtual void didAdd() {}
  // Asked to pop with `result`; false refuses (the route handled it itself).
  // A route that animates out calls NavigatorState::finalizeRoute when done.
  virtual bool didPop(const std::any& result);
  virtual void didComplete(const std::any& result) { popped_->complete(result); }
  // The route above this one changed (null when this is on top now).
  virtual void didChangeNext(Route* next) { (void)next; }
  virtual void didPopNext(Route& next) { (void)next; }
  // The page of a page-based route was replaced by an updated one.
  virtual void didChangePage(std::shared_ptr<const Page> page) { page_ = std::move(page); }
  virtual void dispose();

  // The pop guard: whether a pop request may pop this route now.
  virtual PopDisposition popDisposition() const { return isFirst() ? PopDisposition::bubble : PopDisposition::pop; }
  // Told after a pop request, whether it popped or not.
  virtual void onPopInvoked(bool didPop, const std::any& result) {
    (void)didPop;
    (void)result;
  }
  // Whether it hides the routes below completely (once its entrance is over).
  virtual bool opaque() const { return true; }

 protected:
  std::vector<OverlayEntryRef> entries_;

 private:
  friend class NavigatorState;
  RouteSettings settings_;
  NavigatorState* navigator_ = nullptr;
  std::shared_ptr<const Page> page_;
  std::shared_ptr<RouteFuture> popped_ = std::make_shared<RouteFuture>();
};

using RouteRef = std::shared_ptr<Route>;

// A declarative navigator entry: the navigator keeps one route per page,
// matched by key across updates of its page list.
class Page {
 public:
  explicit Page(Key key, std::string name = {}) : key_(std::move(key)), name_(std::move(name)) {}
  virtual ~Page() = default;
  const Key& key() const { return key_; }
  const std::string& name() const { return name_; }
  // Whether a route made for `other` may show this page instead.
  bool canUpdate(const Page& other) const { return typeid(*this) == typeid(other) && key_ == other.key_; }
  virtual RouteRef createRoute(BuildContext& context) const = 0;

 private:
  Key key_;
  std::string name_;
};

}  // namespace ui
