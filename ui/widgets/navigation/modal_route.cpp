/*
 * Implements ModalRoute as two overlay entries, a barrier and a page, whose builders both read the
 * route itself. install creates the animation controller: its status sets the page entry's opacity
 * and, after a pop, finalizes the route. didPush, didAdd and didPop run that controller forward,
 * jump it to the end or reverse it, so install must come first. The page entry builds ModalScope,
 * which asks the subclass for page and transitions and publishes the route for of and isCurrentOf.
 * State changes rebuild both entries, and focus moves to the route's scope one frame after the
 * route becomes current.
 */
#include "ui/widgets/navigation/modal_route.h"

#include "ui/framework/inherited_widget.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/input/actions.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/navigation/modal_barrier.h"
#include "ui/widgets/navigation/navigator.h"

#include <algorithm>

namespace ui {

namespace {

// Tells the content which route it is in.
class ModalScopeStatus final : public InheritedWidget {
 public:
  struct Props {
    ModalRoute* route = nullptr;
    bool isCurrent = false;
    WidgetRef child;
  };
  explicit ModalScopeStatus(Props p) : InheritedWidget(Key{}), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // Dependents rebuild only when the route or its current flag changes, not on every rebuild of
  // the scope.
  bool updateShouldNotify(const InheritedWidget& old) const override {
    const auto& o = static_cast<const ModalScopeStatus&>(old).props;
    return o.route != props.route || o.isCurrent != props.isCurrent;
  }
  const Props props;
};

}  // namespace

// The page entry's widget: status, focus scope, transitions around the content.
class ModalScope final : public StatefulWidget {
 public:
  struct Props {
    std::shared_ptr<ModalRoute> route;
  };
  explicit ModalScope(Props p) : StatefulWidget(Key{}), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class ModalScopeState final : public State<ModalScope> {
 public:
  // The page is wrapped to ignore pointers before buildTransitions sees it, so the transitions
  // move the wrapped page as a whole.
  WidgetRef build(BuildContext& context) override {
    ModalRoute& route = *widget().props.route;
    const AnimationRef animation = route.animation();
    const AnimationRef secondary = route.secondaryAnimation();
    WidgetRef page = route.buildPage(context, animation, secondary);
    // While a back swipe drives the route, its content takes no pointers.
    page = make<IgnorePointer>({.ignoring = route.userGestureInProgress(), .child = std::move(page)});
    WidgetRef content = route.buildTransitions(context, animation, secondary, std::move(page));
    // Above the scope, so that a dismiss (Escape) from the scope's own node
    // or anything in it finds the action.
    return make<ModalScopeStatus>(
        {.route = &route,
         .isCurrent = route.isCurrent(),
         .child = make<Actions>(
             {.actions = {dismissAction()},
              .child = make<FocusScope>({.focusNode = &route.focusScope(),
                                         .debugLabel = "route " + route.settings().name,
                                         .child = make<RepaintBoundary>({.child = std::move(content)})})})});
  }

 private:
  // A route a tap on its barrier closes closes on a dismiss too, through
  // the same pop request (so a pop guard hears it).
  std::pair<const std::type_index, Action> dismissAction() const {
    // Held weakly so the action does not keep the route alive after it leaves the navigator.
    std::weak_ptr<Route> weak = widget().props.route;
    return Actions::onIntent<DismissIntent>(
        [weak](const DismissIntent&) {
          auto route = weak.lock();
          if (route && route->navigator() && route->isCurrent()) route->navigator()->maybePop();
        },
        [weak](const DismissIntent&) {
          auto route = std::static_pointer_cast<ModalRoute>(weak.lock());
          // The enabled check limits Escape to routes that are dismissible, current and still on a
          // navigator.
          return route && route->options().barrierDismissible && route->isCurrent() && route->navigator();
        });
  }
};

std::unique_ptr<StateBase> ModalScope::createState() const { return std::make_unique<ModalScopeState>(); }

ModalRoute::ModalRoute(RouteSettings settings, Options options)
    : Route(std::move(settings)), options_(std::move(options)), focusScope_("route scope") {}

ModalRoute::~ModalRoute() = default;

WidgetRef ModalRoute::buildTransitions(BuildContext&, const AnimationRef&, const AnimationRef&, WidgetRef child) {
  return child;
}

// Returns null for a context outside any route's content.
ModalRoute* ModalRoute::of(BuildContext& context) {
  const auto* status = context.dependOnInheritedWidgetOfExactType<ModalScopeStatus>();
  return status ? status->props.route : nullptr;
}

bool ModalRoute::isCurrentOf(BuildContext& context) {
  const auto* status = context.dependOnInheritedWidgetOfExactType<ModalScopeStatus>();
  // True outside any route, so content without a route counts as current.
  return !status || status->props.isCurrent;
}

void ModalRoute::install() {
  controller_ = std::make_shared<AnimationController>(
      TickerMode::tickersOf(navigator()->context()),
      AnimationController::Options{.duration = options_.transitionDuration,
                                   .reverseDuration = options_.reverseTransitionDuration});
  // Every status change goes to onStatus, which sets the page's opacity and finalizes pops.
  controller_->addStatusListener([this](AnimationStatus s) { onStatus(s); });
  auto self = std::static_pointer_cast<ModalRoute>(shared_from_this());
  // The entries hold the route (not the other way round after dispose),
  // so that the content can still unmount after the route left.
  barrierEntry_ = OverlayEntry::create({.builder = [self](BuildContext&) -> WidgetRef {
    const Options& o = self->options_;
    std::weak_ptr<Route> weak = self;
    return make<ModalBarrier>({.color = o.barrierColor.value_or(Color::transparent()),
                               .animation = self->controller_,
                               .dismissible = o.barrierDismissible,
                               .onDismiss = [weak] {
                                 auto route = weak.lock();
                                 if (route && route->navigator() && route->isCurrent())
                                   route->navigator()->maybePop();
                               }});
  }});
  pageEntry_ = OverlayEntry::create(
      {.builder = [self](BuildContext&) -> WidgetRef { return make<ModalScope>({.route = self}); },
       .maintainState = options_.maintainState});
  entries_ = {barrierEntry_, pageEntry_};
}

void ModalRoute::didPush() {
  // Animates in. Reaching completed then makes the page opaque through onStatus.
  controller_->forward();
  requestFocusSoon();
}

void ModalRoute::didAdd() {
  controller_->setValue(1.0);
  // setValue reports no completion: make the entry opaque here.
  onStatus(AnimationStatus::completed);
  requestFocusSoon();
}

bool ModalRoute::didPop(const std::any& result) {
  // Marks that reaching dismissed should remove the route. A reverse run without a pop does not
  // finalize.
  popping_ = true;
  didComplete(result);
  // Made transparent at once, so the route below paints during the exit before the reverse status
  // arrives.
  if (pageEntry_) pageEntry_->setOpaque(false);
  controller_->reverse();
  changedInternalState();
  return true;
}

void ModalRoute::onStatus(AnimationStatus status) {
  switch (status) {
    case AnimationStatus::completed:
      // Once fully in, an opaque route hides (and mutes) the ones below.
      if (pageEntry_) pageEntry_->setOpaque(options_.opaque);
      break;
    case AnimationStatus::forward:
    case AnimationStatus::reverse:
      if (pageEntry_) pageEntry_->setOpaque(false);
      break;
    case AnimationStatus::dismissed:
      // Finalization waits until the exit animation has fully run.
      if (popping_ && navigator()) navigator()->finalizeRoute(*this);
      break;
  }
}

void ModalRoute::didChangeNext(Route* next) {
  auto* modal = dynamic_cast<ModalRoute*>(next);
  // Only a route that covers this one moves it along (a dialog does not).
  secondary_->setParent(modal && modal->opaque() ? modal->animation() : nullptr);
  changedInternalState();
}

void ModalRoute::didPopNext(Route&) {
  // Current again: the content regains the focus it had.
  requestFocusSoon();
  changedInternalState();
}

void ModalRoute::didChangePage(std::shared_ptr<const Page> page) {
  Route::didChangePage(std::move(page));
  changedInternalState();
}

void ModalRoute::requestFocusSoon() {
  NavigatorState* nav = navigator();
  // Returns without scheduling anything if the navigator is unmounted or no ticker scheduler is
  // found.
  if (!nav || !nav->mounted()) return;
  const ViewServicesData* services = ViewServices::maybeOf(nav->context());
  if (!services || !services->tickers) return;
  std::weak_ptr<Route> weak = weak_from_this();
  // The scope's node attaches when the content mounts, in the next frame.
  services->tickers->scheduler().addPostFrameCallback([weak](Duration) {
    auto route = std::static_pointer_cast<ModalRoute>(weak.lock());
    // Checked again at frame time, since another route may have become current meanwhile.
    if (!route || !route->isCurrent()) return;
    if (!route->focusScope_.hasFocus()) route->focusScope_.requestFocus();
  });
  // Requests a frame so the callback runs even if nothing else is dirty.
  services->tickers->scheduler().ensureVisualUpdate();
}

void ModalRoute::startUserGesture() {
  // The flag is set before the rebuild so the rebuilt page ignores pointers, and before the
  // navigator is told.
  userGesture_ = true;
  changedInternalState();
  if (NavigatorState* nav = navigator()) nav->didStartUserGesture(*this);
}

void ModalRoute::stopUserGesture() {
  userGesture_ = false;
  changedInternalState();
  if (NavigatorState* nav = navigator()) nav->didStopUserGesture();
}

void ModalRoute::changedInternalState() {
  // Both entries rebuild, since their builders read live route state such as isCurrent and
  // userGestureInProgress.
  if (pageEntry_) pageEntry_->markNeedsBuild();
  if (barrierEntry_) barrierEntry_->markNeedsBuild();
}

void ModalRoute::addHero(HeroEndpoint& hero) {
  // Registering the same hero twice keeps a single pointer.
  if (std::find(heroes_.begin(), heroes_.end(), &hero) == heroes_.end()) heroes_.push_back(&hero);
}

void ModalRoute::removeHero(HeroEndpoint& hero) { std::erase(heroes_, &hero); }

void ModalRoute::addPopEntry(PopEntry& entry) {
  if (std::find(popEntries_.begin(), popEntries_.end(), &entry) == popEntries_.end()) popEntries_.push_back(&entry);
}

void ModalRoute::removePopEntry(PopEntry& entry) { std::erase(popEntries_, &entry); }

PopDisposition ModalRoute::popDisposition() const {
  // Any entry that refuses vetoes the pop. With none refusing, the base route decides.
  for (const PopEntry* e : popEntries_)
    if (!e->canPop()) return PopDisposition::doNotPop;
  return Route::popDisposition();
}

void ModalRoute::onPopInvoked(bool didPop, const std::any& result) {
  // Copy: a callback may remove its scope.
  const auto entries = popEntries_;
  // Every entry hears each pop attempt, including ones that did not pop.
  for (PopEntry* e : entries) e->onPopInvoked(didPop, result);
}

void ModalRoute::dispose() {
  popEntries_.clear();
  heroes_.clear();
  // Detaches the secondary animation from any next route's animation, and drops the registered
  // heroes and pop entries before the base dispose runs.
  secondary_->setParent(nullptr);
  barrierEntry_.reset();
  pageEntry_.reset();
  Route::dispose();
}

}  // namespace ui
