// A route that blocks what is below it: a barrier entry (coloured and
// maybe dismissible) under a page entry holding the content, both driven
// by the route's transition animation, plus the secondary animation that
// follows the route pushed on top of it. Each route has a focus scope of
// its own (focused when it becomes current, restored when the route above
// leaves) and a pop guard fed by the PopScope widgets in it.
// ModalRoute::of finds the route a widget is in. Subclasses: page_route.h,
// dialog_route.h, popup_route.h, modal_bottom_sheet_route.h.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/animation/proxy_animation.h"
#include "ui/focus/focus_node.h"
#include "ui/foundation/color.h"
#include "ui/foundation/geometry.h"
#include "ui/widgets/navigation/route.h"

#include <optional>

namespace ui {

using AnimationRef = std::shared_ptr<Animation<double>>;

// What a PopScope tells its route.
class PopEntry {
 public:
  virtual ~PopEntry() = default;
  virtual bool canPop() const = 0;
  virtual void onPopInvoked(bool didPop, const std::any& result) = 0;
};

// A Hero as its route sees it (hero.h).
class HeroEndpoint {
 public:
  virtual ~HeroEndpoint() = default;
  virtual const std::string& heroTag() const = 0;
  // Its box in global coordinates, if laid out.
  virtual std::optional<Rect> heroRect() const = 0;
  // What flies between the routes.
  virtual WidgetRef heroShuttle() const = 0;
  // Hidden (but still laid out) while a flight shows it instead.
  virtual void setHeroHidden(bool hidden) = 0;
};

class ModalRoute : public Route {
 public:
  struct Options {
    Duration transitionDuration = std::chrono::milliseconds(300);
    std::optional<Duration> reverseTransitionDuration = {};
    bool opaque = true;
    // Keeps the page built while covered.
    bool maintainState = true;
    // Nothing: an invisible barrier.
    std::optional<Color> barrierColor = {};
    bool barrierDismissible = false;
    std::string barrierLabel = {};
  };
  ModalRoute(RouteSettings settings, Options options);
  ~ModalRoute() override;

  // The content, built once per rebuild of the route.
  virtual WidgetRef buildPage(BuildContext& context, const AnimationRef& animation,
                              const AnimationRef& secondaryAnimation) = 0;
  // Wraps the content in the route's transitions (none by default).
  virtual WidgetRef buildTransitions(BuildContext& context, const AnimationRef& animation,
                                     const AnimationRef& secondaryAnimation, WidgetRef child);

  const Options& options() const { return options_; }
  bool opaque() const override { return options_.opaque; }
  // 0 off screen, 1 fully in; null before install.
  AnimationRef animation() const { return controller_; }
  AnimationController* controller() const { return controller_.get(); }
  // Follows the entrance of the route above (0 when none).
  AnimationRef secondaryAnimation() const { return secondary_; }
  FocusScopeNode& focusScope() { return focusScope_; }

  // A back swipe drives the animation by hand while it lasts.
  void startUserGesture();
  void stopUserGesture();
  bool userGestureInProgress() const { return userGesture_; }

  // Rebuilds the route's content (its state changed).
  void changedInternalState();

  void addHero(HeroEndpoint& hero);
  void removeHero(HeroEndpoint& hero);
  const std::vector<HeroEndpoint*>& heroes() const { return heroes_; }

  void addPopEntry(PopEntry& entry);
  void removePopEntry(PopEntry& entry);
  PopDisposition popDisposition() const override;
  void onPopInvoked(bool didPop, const std::any& result) override;

  void install() override;
  void didPush() override;
  void didAdd() override;
  bool didPop(const std::any& result) override;
  void didChangeNext(Route* next) override;
  void didPopNext(Route& next) override;
  void didChangePage(std::shared_ptr<const Page> page) override;
  void dispose() override;

  // The route `context` is in, or null.
  static ModalRoute* of(BuildContext& context);
  // Whether the route `context` is in is on top (true outside any route).
  // Unlike of(), safe to keep: a route may go a frame before its content.
  static bool isCurrentOf(BuildContext& context);

 private:
  friend class ModalScopeState;
  void onStatus(AnimationStatus status);
  void requestFocusSoon();

  Options options_;
  std::shared_ptr<AnimationController> controller_;
  std::shared_ptr<ProxyAnimation> secondary_ = std::make_shared<ProxyAnimation>(0.0);
  FocusScopeNode focusScope_;
  std::vector<PopEntry*> popEntries_;
  std::vector<HeroEndpoint*> heroes_;
  OverlayEntryRef barrierEntry_;
  OverlayEntryRef pageEntry_;
  bool userGesture_ = false;
  bool popping_ = false;
};

}  // namespace ui
