/*
 * Runs a Router. The provider's route is parsed and handed to the delegate, and delegate
 * notifications rebuild the router. After a build, the delegate's configuration is turned back
 * into route information and reported to the provider, at most once per frame. Back requests from
 * the dispatcher go to the delegate's popRoute. reported_ links both directions: a provider value
 * whose URI was the last one reported is not fed back to the delegate, and an unchanged URI is not
 * reported again.
 */
#include "ui/widgets/navigation/router.h"

#include "ui/animation/ticker.h"
#include "ui/framework/inherited_widget.h"
#include "ui/framework/view_services.h"

namespace ui {

namespace {

// Carries a router's dispatcher to the routers nested below it.
class RouterScope final : public InheritedWidget {
 public:
  struct Props {
    BackButtonDispatcher* dispatcher = nullptr;
    WidgetRef child = {};
  };
  explicit RouterScope(Props p) : InheritedWidget(Key{}), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    // Dependents are told only when the dispatcher pointer changes.
    return static_cast<const RouterScope&>(old).props.dispatcher != props.dispatcher;
  }
  const Props props;
};

class RouterState final : public State<Router> {
 public:
  void initState() override {
    subscribe();
    // The provider's route is the first one shown.
    applyProviderRoute();
  }
  void didUpdateWidget(const Router& old) override {
    const auto& p = widget().props;
    // The parser is not subscribed to and is read on each use, so only these three pointers need
    // new subscriptions.
    if (old.props.routeInformationProvider != p.routeInformationProvider ||
        old.props.routerDelegate != p.routerDelegate || old.props.backButtonDispatcher != p.backButtonDispatcher) {
      unsubscribe();
      subscribe();
    }
  }
  void dispose() override {
    unsubscribe();
    alive_.reset();
  }

  WidgetRef build(BuildContext& context) override {
    const auto& p = widget().props;
    scheduleReport();
    WidgetRef child = p.routerDelegate ? p.routerDelegate->build(context) : nullptr;
    // No delegate or a null build shows nothing, with no RouterScope for nested routers.
    if (!child) return nullptr;
    return make<RouterScope>({.dispatcher = p.backButtonDispatcher, .child = std::move(child)});
  }

 private:
  void subscribe() {
    const auto& p = widget().props;
    if (p.routeInformationProvider) {
      providerSub_ = ListenerSubscription(*p.routeInformationProvider, [this] { applyProviderRoute(); });
    }
    if (p.routerDelegate) delegateSub_ = ListenerSubscription(*p.routerDelegate, [this] { setState(); });
    if (p.backButtonDispatcher) {
      dispatcher_ = p.backButtonDispatcher;
      backId_ = dispatcher_->addCallback([this] {
        const auto& props = widget().props;
        // False without a delegate, so the request goes further.
        return props.routerDelegate && props.routerDelegate->popRoute();
      });
    }
  }
  void unsubscribe() {
    providerSub_.reset();
    delegateSub_.reset();
    if (dispatcher_) dispatcher_->removeCallback(backId_);
    dispatcher_ = nullptr;
  }
  void applyProviderRoute() {
    const auto& p = widget().props;
    // Provider, parser and delegate are all needed; with any of them missing, the route is
    // ignored.
    if (!p.routeInformationProvider || !p.routeInformationParser || !p.routerDelegate) return;
    const RouteInformation& info = p.routeInformationProvider->value();
    if (reported_ && reported_->uri == info.uri) return;  // shown already
    p.routerDelegate->setNewRoutePath(p.routeInformationParser->parseRouteInformation(info));
  }
  // The route shown is reported once the frame is built.
  void scheduleReport() {
    const ViewServicesData* services = ViewServices::maybeOf(context());
    // Without view services or tickers nothing is reported; reportPending_ turns many builds in
    // one frame into one report.
    if (!services || !services->tickers || reportPending_) return;
    reportPending_ = true;
    services->tickers->scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)](Duration) {
      // The callback can run after dispose; the expired weak pointer stops it there.
      if (alive.expired()) return;
      reportPending_ = false;
      const auto& p = widget().props;
      if (!p.routeInformationParser || !p.routerDelegate || !p.routeInformationProvider) return;
      const std::any configuration = p.routerDelegate->currentConfiguration();
      if (!configuration.has_value()) return;
      auto info = p.routeInformationParser->restoreRouteInformation(configuration);
      // Example: if /a was last reported and the configuration restores to /a, the provider hears
      // nothing.
      if (!info || (reported_ && reported_->uri == info->uri)) return;
      reported_ = info;
      p.routeInformationProvider->routerReportsNewRouteInformation(*info);
    });
  }

  ListenerSubscription providerSub_;
  ListenerSubscription delegateSub_;
  BackButtonDispatcher* dispatcher_ = nullptr;
  // The id from addCallback, used to remove exactly this callback.
  int backId_ = 0;
  std::optional<RouteInformation> reported_;
  bool reportPending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<StateBase> Router::createState() const { return std::make_unique<RouterState>(); }

BackButtonDispatcher* Router::maybeBackButtonDispatcherOf(BuildContext& context) {
  const auto* scope = context.dependOnInheritedWidgetOfExactType<RouterScope>();
  return scope ? scope->props.dispatcher : nullptr;
}

}  // namespace ui
