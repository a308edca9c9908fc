// Hero: a widget that flies from one route to the next. When a page route
// is pushed or popped, the HeroController (a navigator observer) pairs the
// heroes of both routes by tag and flies the destination's child in the
// navigator's overlay from the one rect to the other, along the route's
// animation, hiding both heroes until it lands.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/navigation/modal_route.h"
#include "ui/widgets/navigation/navigator.h"

#include <string>

namespace ui {

class Hero final : public StatefulWidget {
 public:
  struct Props {
    std::string tag = {};
    // Fly also while a back swipe drives the route.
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
  // Flights in the air now.
  int activeFlights() const { return flights_; }

 private:
  // Flies from `from`'s heroes to `to`'s along `driver` (0 at from, 1 at to).
  void startFlights(ModalRoute& from, ModalRoute& to, const AnimationRef& driver, bool reverse);

  CurveRef curve_;
  int flights_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
