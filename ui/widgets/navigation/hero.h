// Hero: a widget that flies from one route to the next. When a page route
// is pushed or popped, the HeroController (a navigator observer) pairs the
// heroes of both routes by tag and flies the destination's child (or what
// a shuttle builder makes) in the navigator's overlay from the one rect to
// the other, along the route's animation, hiding both heroes until it
// lands. Heroes that ask for it also fly while a back swipe drives the
// route, following the finger.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/navigation/modal_route.h"
#include "ui/widgets/navigation/navigator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

enum class HeroFlightDirection { push, pop };

class Hero final : public StatefulWidget {
 public:
  // What flies: `animation` runs from 0 at take-off to 1 on landing; the
  // contexts are those of the hero it leaves and the one it lands on.
  using ShuttleBuilder = std::function<WidgetRef(BuildContext& flightContext, const AnimationRef& animation,
                                                 HeroFlightDirection direction, BuildContext& fromHeroContext,
                                                 BuildContext& toHeroContext)>;
  struct Props {
    std::string tag = {};
    // The destination hero's builder is used, else the origin's, else the
    // destination's child flies.
    ShuttleBuilder flightShuttleBuilder = {};
    // Fly also while a back swipe drives the route (both heroes must ask).
    bool transitionOnUserGestures = false;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Hero(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class HeroController final : public NavigatorObserver {
 public:
  explicit HeroController(CurveRef curve = Curves::fastOutSlowIn) : curve_(std::move(curve)) {}
  ~HeroController() override;
  void didPush(Route& route, Route* previous) override;
  void didPop(Route& route, Route* previous) override;
  void didStartUserGesture(Route& route, Route* previous) override;
  void didStopUserGesture() override;
  // Flights in the air now.
  int activeFlights() const { return int(flights_.size()); }

 private:
  enum class FlightKind { push, pop, gesture };
  struct Flight;
  // Flies between the heroes of `lower` and `upper` along `driver` (the
  // upper route's animation: 0 at lower, 1 at upper).
  void startFlights(ModalRoute& lower, ModalRoute& upper, const AnimationRef& driver, FlightKind kind);
  void land(Flight& flight);

  CurveRef curve_;
  std::vector<std::shared_ptr<Flight>> flights_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
