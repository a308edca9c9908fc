#include "ui/widgets/navigation/hero.h"

#include "ui/animation/proxy_animation.h"
#include "ui/framework/view_services.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/navigation/page_transitions_builder.h"

#include <algorithm>
#include <map>

namespace ui {

namespace {

class HeroState final : public State<Hero>, public HeroEndpoint {
 public:
  void didChangeDependencies() override {
    ModalRoute* route = ModalRoute::of(context());
    if (route == route_) return;
    if (route_) route_->removeHero(*this);
    route_ = route;
    if (route_) route_->addHero(*this);
  }
  void dispose() override {
    if (route_) route_->removeHero(*this);
    route_ = nullptr;
  }
  WidgetRef build(BuildContext&) override {
    // Hidden but laid out, so that the flight knows where to land.
    return make<Opacity>({.opacity = hidden_ ? 0.0 : 1.0, .child = widget().props.child});
  }

  const std::string& heroTag() const override { return widget().props.tag; }
  std::optional<Rect> heroRect() const override {
    RenderBox* box = context().findRenderBox();
    if (!box || !box->hasSize() || !box->attached()) return std::nullopt;
    return box->globalRect();
  }
  WidgetRef heroShuttle() const override { return widget().props.child; }
  void setHeroHidden(bool hidden) override {
    if (hidden == hidden_ || !mounted()) return;
    setState([&] { hidden_ = hidden; });
  }

 private:
  ModalRoute* route_ = nullptr;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<StateBase> Hero::createState() const { return std::make_unique<HeroState>(); }

// One hero's flight: the shuttle's overlay entry and how it lands.
struct HeroController::Flight {
  std::weak_ptr<Route> lower;
  std::weak_ptr<Route> upper;
  std::string tag;
  AnimationRef driver;
  FlightKind kind = FlightKind::push;
  std::weak_ptr<OverlayEntry> entry;
  ListenerId statusListener = 0;
};

namespace {

HeroState* heroOf(const std::weak_ptr<Route>& weak, const std::string& tag) {
  auto route = std::static_pointer_cast<ModalRoute>(weak.lock());
  if (!route) return nullptr;
  for (HeroEndpoint* h : route->heroes())
    if (h->heroTag() == tag) return dynamic_cast<HeroState*>(h);
  return nullptr;
}

}  // namespace

HeroController::~HeroController() {
  for (const auto& f : flights_) f->driver->removeStatusListener(f->statusListener);
}

void HeroController::didPush(Route& route, Route* previous) {
  auto* to = dynamic_cast<ModalRoute*>(&route);
  auto* from = dynamic_cast<ModalRoute*>(previous);
  if (to && from && to->opaque()) startFlights(*from, *to, to->animation(), FlightKind::push);
}

void HeroController::didPop(Route& route, Route* previous) {
  auto* from = dynamic_cast<ModalRoute*>(&route);
  auto* to = dynamic_cast<ModalRoute*>(previous);
  // A swipe's flights fly on with the route's exit.
  for (const auto& f : flights_)
    if (f->kind == FlightKind::gesture && f->upper.lock().get() == &route) return;
  // Back along the popped route's animation, from 1 down to 0.
  if (to && from && from->opaque()) startFlights(*to, *from, from->animation(), FlightKind::pop);
}

void HeroController::didStartUserGesture(Route& route, Route* previous) {
  auto* upper = dynamic_cast<ModalRoute*>(&route);
  auto* lower = dynamic_cast<ModalRoute*>(previous);
  if (upper && lower && upper->opaque()) startFlights(*lower, *upper, upper->animation(), FlightKind::gesture);
}

void HeroController::didStopUserGesture() {
  // The swipe's end pops the route or sends it back at once; a flight whose
  // route then does not move (it was let go where it started) lands.
  for (const auto& f : flights_) {
    if (f->kind != FlightKind::gesture) continue;
    auto route = std::static_pointer_cast<ModalRoute>(f->upper.lock());
    NavigatorState* nav = route ? route->navigator() : nullptr;
    const ViewServicesData* services = nav && nav->mounted() ? ViewServices::maybeOf(nav->context()) : nullptr;
    if (!services || !services->tickers) continue;
    std::weak_ptr<Flight> weak = f;
    std::weak_ptr<bool> alive = alive_;
    services->tickers->scheduler().addPostFrameCallback([this, weak, alive](Duration) {
      auto flight = weak.lock();
      if (alive.expired() || !flight || flight->driver->isAnimating()) return;
      land(*flight);
    });
    services->tickers->scheduler().ensureVisualUpdate();
  }
}

void HeroController::land(Flight& flight) {
  if (auto shuttle = flight.entry.lock()) shuttle->remove();
  // The heroes may be gone with their routes.
  for (const auto& weak : {flight.lower, flight.upper}) {
    if (HeroState* h = heroOf(weak, flight.tag)) h->setHeroHidden(false);
  }
  flight.driver->removeStatusListener(flight.statusListener);
  std::erase_if(flights_, [&](const auto& f) { return f.get() == &flight; });
}

void HeroController::startFlights(ModalRoute& lower, ModalRoute& upper, const AnimationRef& driver, FlightKind kind) {
  NavigatorState* navigator = upper.navigator() ? upper.navigator() : lower.navigator();
  if (!navigator || !driver || !navigator->mounted()) return;
  const ViewServicesData* services = ViewServices::maybeOf(navigator->context());
  if (!services || !services->tickers) return;
  std::weak_ptr<Route> weakLower = lower.weak_from_this();
  std::weak_ptr<Route> weakUpper = upper.weak_from_this();
  std::weak_ptr<bool> alive = alive_;
  // Where the heroes land is known only after the new route's first layout.
  services->tickers->scheduler().addPostFrameCallback([=, this](Duration) {
    auto lowerRoute = std::static_pointer_cast<ModalRoute>(weakLower.lock());
    auto upperRoute = std::static_pointer_cast<ModalRoute>(weakUpper.lock());
    if (alive.expired() || !lowerRoute || !upperRoute) return;
    NavigatorState* nav = upperRoute->navigator() ? upperRoute->navigator() : lowerRoute->navigator();
    OverlayState* overlay = nav ? nav->overlay() : nullptr;
    if (!overlay) return;
    // A swipe flies only the heroes that ask for it, and only while it lasts.
    const bool gesture = kind == FlightKind::gesture;
    if (upperRoute->userGestureInProgress() != gesture) return;
    std::map<std::string, HeroState*> below;
    for (HeroEndpoint* h : lowerRoute->heroes())
      if (auto* hero = dynamic_cast<HeroState*>(h)) below[h->heroTag()] = hero;
    Offset overlayOrigin;
    if (RenderBox* box = overlay->context().findRenderBox()) overlayOrigin = box->globalRect().topLeft();
    for (HeroEndpoint* endpoint : upperRoute->heroes()) {
      auto* top = dynamic_cast<HeroState*>(endpoint);
      if (!top) continue;
      auto it = below.find(top->heroTag());
      if (it == below.end()) continue;
      HeroState* bottom = it->second;
      if (!bottom->heroRect() || !top->heroRect()) continue;
      if (gesture &&
          !(bottom->widget().props.transitionOnUserGestures && top->widget().props.transitionOnUserGestures))
        continue;
      // Both ends are looked up each frame: the routes move while they
      // animate, and either hero may go away on the way.
      struct Ends {
        Rect from, to;
      };
      auto ends = std::make_shared<Ends>(Ends{*bottom->heroRect(), *top->heroRect()});
      const std::string tag = top->heroTag();
      // Towards the lower route on a pop or a swipe.
      const HeroFlightDirection direction = kind == FlightKind::push ? HeroFlightDirection::push
                                                                     : HeroFlightDirection::pop;
      const std::weak_ptr<Route> fromRoute = direction == HeroFlightDirection::push ? weakLower : weakUpper;
      const std::weak_ptr<Route> toRoute = direction == HeroFlightDirection::push ? weakUpper : weakLower;
      const AnimationRef progress = direction == HeroFlightDirection::push
                                        ? driver
                                        : AnimationRef(std::make_shared<ReverseAnimation>(driver));
      // A swipe follows the finger: no curve.
      const CurveRef curve = gesture ? Curves::linear : curve_;
      auto entry = OverlayEntry::create({.builder = [=](BuildContext& context) {
        // The hero it lands on flies (its look at the end), unless a
        // shuttle builder makes something else.
        HeroState* from = heroOf(fromRoute, tag);
        HeroState* to = heroOf(toRoute, tag);
        WidgetRef shuttle = to ? to->heroShuttle() : from ? from->heroShuttle() : nullptr;
        if (from && to) {
          const Hero::ShuttleBuilder& build = to->widget().props.flightShuttleBuilder
                                                  ? to->widget().props.flightShuttleBuilder
                                                  : from->widget().props.flightShuttleBuilder;
          if (build) shuttle = build(context, progress, direction, from->context(), to->context());
        }
        return animatedBy(driver, [=](double t) -> WidgetRef {
          if (HeroState* h = heroOf(weakLower, tag); h && h->heroRect()) ends->from = *h->heroRect();
          if (HeroState* h = heroOf(weakUpper, tag); h && h->heroRect()) ends->to = *h->heroRect();
          const Rect r = Rect::lerp(ends->from, ends->to, Curve::apply(curve, t)).shift(-overlayOrigin);
          return make<Positioned>(
              {.left = r.left, .top = r.top, .width = r.width(), .height = r.height(), .child = shuttle});
        });
      }});
      overlay->insert(entry);
      bottom->setHeroHidden(true);
      top->setHeroHidden(true);
      auto flight = std::make_shared<Flight>(
          Flight{.lower = weakLower, .upper = weakUpper, .tag = tag, .driver = driver, .kind = kind, .entry = entry});
      flights_.push_back(flight);
      // Lands when the route's animation stops at either end (after a swipe).
      // The entry's builder holds the driver and the driver this listener:
      // weak links here keep that from becoming a cycle.
      std::weak_ptr<Flight> weak = flight;
      flight->statusListener = driver->addStatusListener([=, this](AnimationStatus s) {
        auto f = weak.lock();
        auto route = std::static_pointer_cast<ModalRoute>(weakUpper.lock());
        if (alive.expired() || !f || s == AnimationStatus::forward || s == AnimationStatus::reverse) return;
        if (route && route->userGestureInProgress()) return;
        land(*f);
      });
      if (!gesture && !driver->isAnimating()) land(*flight);
    }
  });
}

}  // namespace ui
