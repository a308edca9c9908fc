#include "ui/widgets/navigation/hero.h"

#include "ui/framework/view_services.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/navigation/page_transitions_builder.h"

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
  bool flightsOnGestures() const { return widget().props.transitionOnUserGestures; }

 private:
  ModalRoute* route_ = nullptr;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<StateBase> Hero::createState() const { return std::make_unique<HeroState>(); }

HeroController::~HeroController() = default;

void HeroController::didPush(Route& route, Route* previous) {
  auto* to = dynamic_cast<ModalRoute*>(&route);
  auto* from = dynamic_cast<ModalRoute*>(previous);
  if (to && from && to->opaque()) startFlights(*from, *to, to->animation(), false);
}

void HeroController::didPop(Route& route, Route* previous) {
  auto* from = dynamic_cast<ModalRoute*>(&route);
  auto* to = dynamic_cast<ModalRoute*>(previous);
  // Back along the popped route's animation, from 1 down to 0.
  if (to && from && from->opaque()) startFlights(*to, *from, from->animation(), true);
}

void HeroController::startFlights(ModalRoute& lower, ModalRoute& upper, const AnimationRef& driver, bool popping) {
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
    if (upperRoute->userGestureInProgress()) return;
    std::map<std::string, HeroEndpoint*> below;
    for (HeroEndpoint* h : lowerRoute->heroes()) below[h->heroTag()] = h;
    Offset overlayOrigin;
    if (RenderBox* box = overlay->context().findRenderBox()) overlayOrigin = box->globalRect().topLeft();
    for (HeroEndpoint* top : upperRoute->heroes()) {
      auto it = below.find(top->heroTag());
      if (it == below.end()) continue;
      HeroEndpoint* bottom = it->second;
      if (!bottom->heroRect() || !top->heroRect()) continue;
      // Both ends are looked up each frame: the routes move while they
      // animate, and either hero may go away on the way.
      struct Ends {
        Rect from, to;
      };
      auto ends = std::make_shared<Ends>(Ends{*bottom->heroRect(), *top->heroRect()});
      const std::string tag = top->heroTag();
      auto heroOf = [tag](const std::weak_ptr<Route>& weak) -> HeroEndpoint* {
        auto route = std::static_pointer_cast<ModalRoute>(weak.lock());
        if (!route) return nullptr;
        for (HeroEndpoint* h : route->heroes())
          if (h->heroTag() == tag) return h;
        return nullptr;
      };
      // The hero of the route that ends up showing flies (its look at the end).
      WidgetRef shuttle = popping ? bottom->heroShuttle() : top->heroShuttle();
      auto entry = OverlayEntry::create(
          {.builder = [=, curve = curve_](BuildContext&) {
            return animatedBy(driver, [=](double t) -> WidgetRef {
              if (HeroEndpoint* h = heroOf(weakLower); h && h->heroRect()) ends->from = *h->heroRect();
              if (HeroEndpoint* h = heroOf(weakUpper); h && h->heroRect()) ends->to = *h->heroRect();
              const Rect r = Rect::lerp(ends->from, ends->to, Curve::apply(curve, t)).shift(-overlayOrigin);
              return make<Positioned>(
                  {.left = r.left, .top = r.top, .width = r.width(), .height = r.height(), .child = shuttle});
            });
          }});
      overlay->insert(entry);
      bottom->setHeroHidden(true);
      top->setHeroHidden(true);
      ++flights_;
      // Lands when the route's animation stops (either way).
      // The listener stays on the driver, and the entry's builder holds the
      // driver: a weak entry here keeps that from becoming a cycle.
      auto landed = std::make_shared<bool>(false);
      std::weak_ptr<OverlayEntry> weakEntry = entry;
      auto land = [=, this](AnimationStatus s) {
        if (*landed || s == AnimationStatus::forward || s == AnimationStatus::reverse) return;
        *landed = true;
        if (auto flying = weakEntry.lock()) flying->remove();
        if (!alive.expired()) --flights_;
        // The heroes may be gone with their routes.
        for (const auto& weak : {weakLower, weakUpper}) {
          if (HeroEndpoint* h = heroOf(weak)) h->setHeroHidden(false);
        }
      };
      driver->addStatusListener(land);
      if (!driver->isAnimating()) land(driver->status());
    }
  });
}

}  // namespace ui
