// The navigator on the test host: pushes and pops with their transitions
// and results, the pop guard, barriers, declarative pages mixed with
// pushed routes, removal of a route below the top, focus per route,
// muted tickers under a covering route, the back swipe, bottom sheets and
// hero flights.
#include "ui/widgets/navigation/navigator.h"
#include "ui/focus/focus_manager.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/cupertino_page_transitions_builder.h"
#include "ui/widgets/navigation/dialog_route.h"
#include "ui/widgets/navigation/fade_forwards_page_transitions_builder.h"
#include "ui/widgets/navigation/fade_upwards_page_transitions_builder.h"
#include "ui/widgets/navigation/hero.h"
#include "ui/widgets/navigation/modal_bottom_sheet_route.h"
#include "ui/widgets/navigation/no_page_transitions_builder.h"
#include "ui/widgets/navigation/open_upwards_page_transitions_builder.h"
#include "ui/widgets/navigation/page_route.h"
#include "ui/widgets/navigation/pop_scope.h"
#include "ui/widgets/navigation/zoom_page_transitions_builder.h"
#include "ui/widgets/scrolling/list_view.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

// A page filling the screen, found by its key.
WidgetRef page(const std::string& name, WidgetRef child = nullptr) {
  // The ValueKey lets finders and shows() locate the page by name; the box is white and carries
  // the optional child.
  return make<ColoredBox>({.color = Color(0xFFFFFFFF), .child = std::move(child), .key = ValueKey(name)});
}

// The builder captures name and child by value, so the route can rebuild its page at any time. The
// name also goes into RouteSettings, which names() in the pages test reads back.
RouteRef pageRoute(const std::string& name, PageTransitionsBuilderRef transitions, WidgetRef child = nullptr) {
  return std::make_shared<PageRoute>(RouteSettings{.name = name},
                                     PageRouteOptions{.builder = [name,
                                                                  child](BuildContext&) { return page(name, child); },
                                                      .transitions = std::move(transitions)});
}

// Counts the frames of a ticker made where it is built.
class Ticking final : public StatefulWidget {
 public:
  // ticks must outlive the widget; every frame of the state's ticker increments it.
  struct Props {
    int* ticks = nullptr;
  };
  explicit Ticking(Props p) : StatefulWidget(Key{}), props(p) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class TickingState final : public State<Ticking> {
 public:
  void initState() override {
    // The ticker comes from TickerMode::tickersOf(context()), so it follows the enclosing ticker
    // mode. The focus test relies on this: the count stops while a route covers the page.
    ticker_ = std::make_unique<Ticker>(TickerMode::tickersOf(context()),
                                       [this](Duration) { ++*widget().props.ticks; });
    ticker_->start();
  }
  // The widget only counts frames, so it builds an empty box.
  WidgetRef build(BuildContext&) override { return make<SizedBox>({}); }

 private:
  std::unique_ptr<Ticker> ticker_;
};

std::unique_ptr<StateBase> Ticking::createState() const { return std::make_unique<TickingState>(); }

// A builder with no transition, so a pushed page sits at its final rect from its first frame.
PageTransitionsBuilderRef none() { return std::make_shared<const NoPageTransitionsBuilder>(); }

std::string text(const std::any& v) { return v.has_value() ? std::any_cast<std::string>(v) : "<none>"; }

class Navigation : public ::testing::Test {
 protected:
  // 400x300 host: its centre (200, 150) is where shows() hit-tests.
  TestHost host{{400, 300}};
  GlobalKey navigatorKey{"navigator"};

  // onGenerateRoute ignores the settings and always builds the "home" route, optionally holding a
  // child. The extra pump runs a frame after the one that mounts the navigator.
  void showNavigator(WidgetRef home = nullptr, std::vector<NavigatorObserver*> observers = {}) {
    host.pumpWidget(
        make<Navigator>({.onGenerateRoute = [home](const RouteSettings&) { return pageRoute("home", none(), home); },
                         .observers = std::move(observers),
                         .key = navigatorKey}));
    host.pump();
  }
  // Valid only while a Navigator carrying navigatorKey is mounted.
  NavigatorState& nav() { return *navigatorKey.currentState<NavigatorState>(); }
  // Existing is not enough: a covered page stays built but offstage. So the page must also be on
  // the hit path at the centre of the screen.
  bool shows(const std::string& name) {
    // Shown: built, and reached by a hit at its centre (offstage pages are not).
    if (!host.exists(Finder::byKey(ValueKey(name)))) return false;
    RenderBox& box = host.renderBox(Finder::byKey(ValueKey(name)));
    const HitTestResult hits = host.hitTest({200, 150});
    for (const auto& e : hits.path())
      if (e.target == &box) return true;
    return false;
  }
};

TEST_F(Navigation, PushAndPopRunTheirTransitionsAndCompleteTheResult) {
  showNavigator();
  // The future completes when the route is popped or removed, with the result given there.
  auto future = nav().push(pageRoute("second", std::make_shared<const FadeUpwardsPageTransitionsBuilder>()));
  host.pump();
  // 150 ms into the entrance, so the test reads a frame mid-transition.
  host.pump(milliseconds(150));
  const double midway = host.globalRect(Finder::byKey(ValueKey("second"))).top;
  EXPECT_GT(midway, 0) << "still rising";
  // The page rises from below: its top lies between 0 and a quarter of the 300 px height.
  EXPECT_LT(midway, 300 * 0.25);
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("home")))) << "the page below shows during the entrance";
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("second"))).top, 0);
  // Covered pages are not hit, yet they stay mounted, as the next check shows.
  EXPECT_FALSE(shows("home")) << "covered: offstage";
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("home")))) << "but kept";

  EXPECT_FALSE(future->isCompleted());
  // The future completes at once on pop, before the exit animation has run.
  nav().pop(std::string("done"));
  EXPECT_TRUE(future->isCompleted());
  EXPECT_EQ(text(future->value()), "done");
  host.pump();
  host.pump(milliseconds(150));
  // 150 ms into the exit, the page is still built while it animates out.
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("second")))) << "leaving";
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("second"))));
  EXPECT_TRUE(shows("home"));
  EXPECT_FALSE(nav().canPop());
  // With a single route, pop leaves it in place.
  nav().pop();  // the last route stays
  host.pumpAndSettle();
  EXPECT_TRUE(shows("home"));
}

// For each builder, the test checks where the new page is mid-entrance and that it fills the
// screen once settled.
TEST_F(Navigation, EachTransitionMovesTheNewPageAndThePageBelow) {
  struct Case {
    std::string name;
    PageTransitionsBuilderRef builder;
    // At the middle of the entrance: the new page's rect is inside these bounds.
    double minLeft, maxLeft, minTop, maxTop, minWidth, maxWidth;
  } cases[] = {
      {"fade upwards", std::make_shared<const FadeUpwardsPageTransitionsBuilder>(), 0, 0, 1, 74, 400, 400},
      {"open upwards", std::make_shared<const OpenUpwardsPageTransitionsBuilder>(), 0, 0, 0.1, 14, 400, 400},
      {"zoom", std::make_shared<const ZoomPageTransitionsBuilder>(), 1, 29, 1, 22, 341, 399},
      {"cupertino", std::make_shared<const CupertinoPageTransitionsBuilder>(), 1, 399, 0, 0, 400, 400},
      {"fade forwards", std::make_shared<const FadeForwardsPageTransitionsBuilder>(), 1, 99, 0, 0, 400, 400},
      {"none", none(), 0, 0, 0, 0, 400, 400},
  };
  for (const Case& c : cases) {
    showNavigator();
    nav().push(pageRoute("next", c.builder));
    host.pump();
    host.pump(milliseconds(150));
    const Rect r = host.globalRect(Finder::byKey(ValueKey("next")));
    EXPECT_GE(r.left, c.minLeft) << c.name;
    EXPECT_LE(r.left, c.maxLeft) << c.name;
    EXPECT_GE(r.top, c.minTop) << c.name;
    EXPECT_LE(r.top, c.maxTop) << c.name;
    EXPECT_GE(r.width(), c.minWidth) << c.name;
    EXPECT_LE(r.width(), c.maxWidth) << c.name;
    host.pumpAndSettle();
    EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("next"))), Rect::fromLTWH(0, 0, 400, 300)) << c.name;
    // Replacing the tree with a bare box drops the navigator, so each case starts from a fresh
    // home route.
    host.pumpWidget(make<SizedBox>({}));
  }
  // The page below follows the secondary animation: the iOS-style parallax.
  showNavigator();
  nav().pop();
  nav().push(pageRoute("a", std::make_shared<const CupertinoPageTransitionsBuilder>()));
  host.pumpAndSettle();
  nav().push(pageRoute("b", std::make_shared<const CupertinoPageTransitionsBuilder>()));
  host.pump();
  host.pump(milliseconds(150));
  const double belowLeft = host.globalRect(Finder::byKey(ValueKey("a"))).left;
  EXPECT_LT(belowLeft, 0);
  // The covered page shifts left, but by no more than a third of the 400 px width.
  EXPECT_GT(belowLeft, -400.0 / 3 - 1e-9);
  host.pumpAndSettle();
  nav().pop();
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("a"))).left, 0) << "back in place after the pop";
}

// Pop requests on a route with a PopScope: a refusal keeps the route, and the guard's callback
// hears every request with its result.
TEST_F(Navigation, ThePopGuardKeepsTheRouteAndHearsEveryRequest) {
  showNavigator();
  std::vector<std::string> heard;
  bool canPop = false;
  auto guarded = std::make_shared<PageRoute>(
      RouteSettings{.name = "form"},
      PageRouteOptions{.builder =
                           [&](BuildContext&) {
                             // canPop is captured by reference, so each rebuild reads its current
                             // value. That is why changedInternalState() is needed after changing
                             // it.
                             return make<PopScope>({.canPop = canPop,
                                                    .onPopInvokedWithResult =
                                                        [&](bool didPop, const std::any& result) {
                                                          heard.push_back((didPop ? "popped " : "refused ") +
                                                                          text(result));
                                                        },
                                                    .child = page("form")});
                           },
                       .transitions = none()});
  auto future = nav().push(guarded);
  host.pumpAndSettle();
  // maybePop still returns true when the guard refuses: the request was handled. The callback gets
  // didPop false with "x".
  EXPECT_TRUE(nav().maybePop(std::string("x")));
  host.pumpAndSettle();
  EXPECT_TRUE(shows("form"));
  EXPECT_FALSE(future->isCompleted());
  canPop = true;
  // Makes the route rebuild, so the PopScope picks up canPop == true before the next request.
  guarded->changedInternalState();
  host.pump();
  EXPECT_TRUE(nav().maybePop(std::string("y")));
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("form"))));
  EXPECT_EQ(heard, (std::vector<std::string>{"refused x", "popped y"}));
  EXPECT_EQ(text(future->value()), "y");
  // With only the home route left, the request is not handled here, so maybePop returns false.
  EXPECT_FALSE(nav().maybePop()) << "the first route lets the request go up";
}

// The same dialog runs twice, once dismissible and once modal; a tap on the barrier closes only
// the first.
TEST_F(Navigation, BarrierDismissesUnlessTheDialogIsModal) {
  showNavigator();
  for (bool dismissible : {true, false}) {
    auto future = nav().push(std::make_shared<DialogRoute>(
        RouteSettings{.name = "dialog"},
        DialogRouteOptions{.builder =
                               [](BuildContext&) {
                                 // Painted, so that it takes the taps on it.
                                 return make<Center>({.child = make<SizedBox>(
                                                          {.width = 100.0,
                                                           .height = 100.0,
                                                           .child = make<ColoredBox>({.color = Color(0xFFFFFFFF)}),
                                                           .key = ValueKey("dialog")})});
                               },
                           .barrierDismissible = dismissible}));
    host.pumpAndSettle();
    EXPECT_FALSE(shows("home")) << "under the barrier";
    // The centre falls on the painted 100x100 dialog, not on the barrier.
    host.tapAt({200, 150});  // on the dialog: nothing
    host.pumpAndSettle();
    EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("dialog"))));
    // (20, 20) lies outside the centred dialog, so the tap lands on the barrier.
    host.tapAt({20, 20});  // on the barrier
    host.pumpAndSettle();
    EXPECT_EQ(host.exists(Finder::byKey(ValueKey("dialog"))), !dismissible);
    EXPECT_EQ(future->isCompleted(), dismissible);
    // The modal dialog must be popped by hand, so the next iteration starts from home.
    if (!dismissible) nav().pop();
    host.pumpAndSettle();
  }
  EXPECT_TRUE(shows("home"));
}

// Escape reaches a route through the dismiss intent: from the route's own
// scope or from a focused field in it, only the top route closes, only if a
// tap on its barrier would, and its pop guard still has the last word.
TEST_F(Navigation, EscapeClosesTheTopRouteWhenItsBarrierWould) {
  showNavigator();
  // Dialog content with no focusable widget, so Escape starts from the route's own scope.
  auto box = [](BuildContext&) { return make<SizedBox>({.width = 100.0, .height = 100.0}); };
  // The autofocused Focus puts the focus inside the sheet, so Escape starts from a field in the
  // route.
  auto field = [](BuildContext&) {
    return make<Focus>({.autofocus = true, .child = make<SizedBox>({.height = 80.0})});
  };
  struct Case {
    const char* name;
    std::function<RouteRef()> route;
    bool closes;
  };
  const Case cases[] = {
      {"dialog", [&] { return std::make_shared<DialogRoute>(RouteSettings{}, DialogRouteOptions{.builder = box}); },
       true},
      {"modal dialog",
       [&] {
         return std::make_shared<DialogRoute>(RouteSettings{},
                                              DialogRouteOptions{.builder = box, .barrierDismissible = false});
       },
       false},
      {"popup", [&] { return std::make_shared<PopupRoute>(RouteSettings{}, DialogRouteOptions{.builder = box}); },
       true},
      {"sheet with a focused field",
       [&] {
         return std::make_shared<ModalBottomSheetRoute>(RouteSettings{}, ModalBottomSheetOptions{.builder = field});
       },
       true},
      {"sheet not dismissible",
       [&] {
         return std::make_shared<ModalBottomSheetRoute>(RouteSettings{},
                                                        ModalBottomSheetOptions{.builder = field,
                                                                                .isDismissible = false});
       },
       false},
      {"page", [&] { return pageRoute("second", none()); }, false},
  };
  // Each case pushes a route and presses Escape. The handled flag must match whether the route
  // closes. Routes that stay are popped by hand, and canPop() false confirms that only home is
  // left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto future = nav().push(c.route());
    host.pumpAndSettle();
    EXPECT_EQ(host.pressKey(LogicalKey::escape()), c.closes) << "an Escape nothing takes goes on";
    host.pumpAndSettle();
    EXPECT_EQ(future->isCompleted(), c.closes);
    if (!c.closes) nav().pop();
    host.pumpAndSettle();
    EXPECT_FALSE(nav().canPop());
  }

  // canPop stays false for the rest of the test, so the lower dialog's guard refuses every pop.
  bool canPop = false;
  auto guarded = nav().push(std::make_shared<DialogRoute>(
      RouteSettings{}, DialogRouteOptions{.builder = [&](BuildContext&) {
        return make<PopScope>({.canPop = canPop, .child = make<SizedBox>({.width = 100.0, .height = 100.0})});
      }}));
  // A plain dismissible dialog above the guarded one: the first Escape targets only this top
  // route.
  auto top = nav().push(std::make_shared<DialogRoute>(RouteSettings{}, DialogRouteOptions{.builder = box}));
  host.pumpAndSettle();
  EXPECT_TRUE(host.pressKey(LogicalKey::escape()));
  host.pumpAndSettle();
  EXPECT_TRUE(top->isCompleted());
  EXPECT_FALSE(guarded->isCompleted()) << "one route per Escape";
  // The second Escape reaches the guarded dialog; it is refused but still reported as handled.
  EXPECT_TRUE(host.pressKey(LogicalKey::escape())) << "the guard refused it: handled all the same";
  host.pumpAndSettle();
  EXPECT_FALSE(guarded->isCompleted());
}

// Pages supplied by the owner and routes pushed imperatively share one stack. The test also checks
// removals reported through onDidRemovePage.
TEST_F(Navigation, DeclarativePagesMixWithPushedRoutes) {
  std::vector<std::string> removed;
  auto pageOf = [](const std::string& name) {
    // The ValueKey matches a page to its existing route across rebuilds; the name becomes the
    // route's settings name.
    return BuilderPage::create(ValueKey(name),
                               {.builder = [name](BuildContext&) { return page(name); }, .transitions = none()},
                               name);
  };
  auto a = pageOf("a"), b = pageOf("b"), c = pageOf("c");
  // Each call rebuilds the Navigator with a new page list and settles.
  auto show = [&](std::vector<std::shared_ptr<const Page>> pages) {
    host.pumpWidget(
        make<Navigator>({.pages = std::move(pages),
                         .onDidRemovePage = [&](const Page& p, const std::any&) { removed.push_back(p.name()); },
                         .key = navigatorKey}));
    host.pumpAndSettle();
  };
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& r : nav().routes()) out.push_back(r->settings().name);
    return out;
  };
  show({a});
  nav().push(pageRoute("pushed", none()));
  host.pumpAndSettle();
  show({a, c});
  // The route pushed while only a was shown stays directly above a's route, even though c was
  // added after it.
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "pushed", "c"})) << "the pushed route stays over its page";
  EXPECT_TRUE(shows("c"));
  // Updated pages keep their routes (and state).
  const Route* aRoute = nav().routes().front().get();
  // A new page object with the same key as a reuses a's route instead of making a new one.
  show({pageOf("a"), b, c});
  EXPECT_EQ(nav().routes().front().get(), aRoute);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "pushed", "b", "c"}));
  // A pop tells the owner, who drops the page.
  nav().maybePop();
  host.pumpAndSettle();
  EXPECT_EQ(removed, (std::vector<std::string>{"c"}));
  // Removing a page takes the routes pushed over it along.
  show({b});
  EXPECT_EQ(names(), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(shows("b"));
}

TEST_F(Navigation, ARouteBelowTheTopCanBeRemoved) {
  showNavigator();
  auto middle = pageRoute("middle", none());
  auto middleResult = nav().push(middle);
  nav().push(pageRoute("top", none()));
  host.pumpAndSettle();
  // removeRoute takes a route that is not on top and completes its future with the given result.
  nav().removeRoute(*middle, std::string("gone"));
  host.pumpAndSettle();
  EXPECT_EQ(text(middleResult->value()), "gone");
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("middle"))));
  EXPECT_TRUE(shows("top"));
  nav().pop();
  host.pumpAndSettle();
  // The pop from top goes straight to home.
  EXPECT_TRUE(shows("home")) << "the pop goes past the removed route";
}

TEST_F(Navigation, EachRouteHasItsFocusAndCoveredRoutesAreMuted) {
  FocusNode field("home field");
  int ticks = 0;
  // The home page holds a focused field and a ticker, so both focus and muting can be watched
  // across a push and a pop.
  showNavigator(make<Focus>({.focusNode = &field, .autofocus = true, .child = make<Ticking>({.ticks = &ticks})}));
  host.pump();
  EXPECT_TRUE(field.hasPrimaryFocus());
  EXPECT_GT(ticks, 0);

  nav().push(pageRoute("second", std::make_shared<const FadeUpwardsPageTransitionsBuilder>()));
  host.pumpAndSettle();
  EXPECT_FALSE(field.hasFocus()) << "the new route's scope has the focus";
  // Two 16 ms frames pass with no ticks while the page is covered.
  const int before = ticks;
  host.pump(milliseconds(16));
  host.pump(milliseconds(16));
  EXPECT_EQ(ticks, before) << "muted while covered";

  // The running ticker keeps scheduling frames, so pumpAndSettle would not return. Fixed pumps
  // span the exit instead.
  nav().pop();
  // The home ticker runs again, so nothing settles: pump through the exit.
  host.pump();
  host.pump(milliseconds(400));
  host.pump();
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("second"))));
  // Focus goes back to the home field once the route above has gone.
  EXPECT_TRUE(field.hasPrimaryFocus()) << "restored when the route above left";
  const int after = ticks;
  host.pump(milliseconds(16));
  EXPECT_GT(ticks, after);
}

TEST_F(Navigation, AnEdgeSwipeTakesAnIosStylePageBack) {
  showNavigator();
  auto future = nav().push(pageRoute("detail", std::make_shared<const CupertinoPageTransitionsBuilder>()));
  host.pumpAndSettle();
  // The drag starts at x = 5, on the left edge, and moves in ten 16 ms steps. The 100 ms rest
  // before release leaves no fling speed, so the distance alone decides the outcome.
  auto swipe = [&](double distance) {
    TestGesture g = host.startGesture({5, 150});
    for (int i = 1; i <= 10; ++i) {
      host.pump(milliseconds(16));
      g.moveTo({5 + distance * i / 10, 150});
    }
    host.pump(milliseconds(100));  // rest: no fling
    g.up();
    host.pumpAndSettle();
  };
  // 100 px of the 400 px width springs back; the 260 px swipe below pops the page.
  swipe(100);
  EXPECT_TRUE(shows("detail")) << "a short swipe springs back";
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("detail"))).left, 0);
  swipe(260);
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("detail"))));
  EXPECT_TRUE(future->isCompleted());
}

TEST_F(Navigation, BottomSheetClosesWhenDraggedDownFastOrFar) {
  showNavigator();
  auto open = [&] {
    auto future = nav().push(std::make_shared<ModalBottomSheetRoute>(
        RouteSettings{.name = "sheet"},
        ModalBottomSheetOptions{
            .builder = [](BuildContext&) { return make<SizedBox>({.height = 120.0, .key = ValueKey("sheet")}); },
            .showDragHandle = true}));
    host.pumpAndSettle();
    return future;
  };
  auto future = open();
  // The sheet is 120 px high and sits at the bottom, so its top is at 180.
  const Rect sheet = host.globalRect(Finder::byKey(ValueKey("sheet")));
  EXPECT_DOUBLE_EQ(sheet.bottom, 300) << "at the bottom";
  // A slow short drag: back up.
  TestGesture slow = host.startGesture({200, sheet.top + 10});
  for (int i = 1; i <= 4; ++i) {
    host.pump(milliseconds(16));
    slow.moveBy({0, 10});
  }
  host.pump(milliseconds(100));
  slow.up();
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("sheet"))).bottom, 300);
  EXPECT_FALSE(future->isCompleted());
  // A quick flick down: closed.
  host.dragFrom({200, sheet.top + 10}, {0, 60}, PointerDeviceKind::touch, 3, milliseconds(8));
  host.pumpAndSettle();
  EXPECT_TRUE(future->isCompleted());
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("sheet"))));
}

// A sheet whose list scrolls: the list takes the drag while it can, the
// sheet follows the finger down once the list is at its top, and opens
// fully again before the list scrolls on.
TEST_F(Navigation, ASheetAndItsListHandDragsOver) {
  showNavigator();
  ScrollController* list = nullptr;
  auto future = nav().push(std::make_shared<ModalBottomSheetRoute>(
      RouteSettings{.name = "sheet"},
      ModalBottomSheetOptions{.scrollableBuilder = [&list](BuildContext&, ScrollController& controller) -> WidgetRef {
                                list = &controller;
                                return make<SizedBox>(
                                    {.height = 200.0,
                                     .child = make<ListView>({.controller = &controller,
                                                              .itemExtent = 50.0,
                                                              .itemBuilder = [](BuildContext&, int) -> WidgetRef {
                                                                return make<SizedBox>({});
                                                              },
                                                              .itemCount = 20}),
                                     .key = ValueKey("sheet")});
                              },
                              .isScrollControlled = true}));
  host.pumpAndSettle();
  ASSERT_NE(list, nullptr);
  auto sheetTop = [&] { return host.globalRect(Finder::byKey(ValueKey("sheet"))).top; };
  EXPECT_DOUBLE_EQ(sheetTop(), 100);

  TestGesture g = host.startGesture({200, 150});
  auto move = [&](double dy) {
    host.pump(milliseconds(16));
    g.moveBy({0, dy});
  };
  // Touch slop: the first 20 px only start the drag, so 100 px of upward movement scrolls the list
  // by 80.
  move(-20);  // past the slop: the drag starts here
  move(-40);
  move(-40);
  host.pump();
  EXPECT_DOUBLE_EQ(list->offset(), 80) << "up: the open sheet's list scrolls";
  EXPECT_DOUBLE_EQ(sheetTop(), 100);
  // 100 px down: 80 returns the list to its top, and the remaining 20 move the sheet to 120.
  move(50);
  move(50);
  host.pump();
  EXPECT_DOUBLE_EQ(list->offset(), 0) << "down: the list back to its top first";
  EXPECT_NEAR(sheetTop(), 120, 1e-9) << "then the sheet";
  // 30 px up: 20 reopen the sheet to 100, and the remaining 10 scroll the list to 10.
  move(-30);
  host.pump();
  EXPECT_NEAR(sheetTop(), 100, 1e-9) << "up: the sheet opens fully first";
  EXPECT_DOUBLE_EQ(list->offset(), 10) << "then the list";
  // 60 px down: 10 bring the list to its top, and 50 move the sheet down to 150.
  move(20);
  move(40);
  host.pump();
  EXPECT_NEAR(sheetTop(), 150, 1e-9);
  host.pump(milliseconds(100));  // rest: no fling
  g.up();
  host.pumpAndSettle();
  // 50 of 200 px is less than half the sheet, so a slow release opens it again.
  EXPECT_DOUBLE_EQ(sheetTop(), 100) << "let go slowly before half way: open again";
  EXPECT_DOUBLE_EQ(list->offset(), 0);
  EXPECT_FALSE(future->isCompleted());

  // A 120 px flick from the list's top closes the sheet.
  host.dragFrom({200, 150}, {0, 120}, PointerDeviceKind::touch, 3, milliseconds(8));
  host.pumpAndSettle();
  EXPECT_TRUE(future->isCompleted()) << "a flick down from the list's top closes the sheet";
}

TEST_F(Navigation, HeroesFlyBetweenRoutes) {
  HeroController heroes;
  // Each call places a Hero tagged "photo" at a top-left offset, wrapping a keyed square of the
  // given size.
  auto box = [](double left, double top, double size, const char* key) {
    return make<Align>({.alignment = Alignment::topLeft(),
                        .child = make<Padding>(
                            {.padding = EdgeInsets::fromLTRB(left, top, 0, 0),
                             .child = make<Hero>({.tag = "photo",
                                                  .child = make<SizedBox>(
                                                      {.width = size, .height = size, .key = ValueKey(key)})})})});
  };
  // The HeroController is a navigator observer, so it sees the push and starts the flight.
  showNavigator(box(0, 0, 40, "small"), {&heroes});
  nav().push(
      pageRoute("detail", std::make_shared<const FadeUpwardsPageTransitionsBuilder>(), box(200, 100, 100, "big")));
  // The flight starts only after the route's first frame; at 150 ms one flight is in the air.
  host.pump();  // the route's first frame; the flight starts after it
  host.pump(milliseconds(150));
  EXPECT_EQ(heroes.activeFlights(), 1);
  // In flight: one shuttle between the two rects (the destination's child).
  auto shuttles = host.findAll(Finder::byKey(ValueKey("big")));
  // Mid-flight two elements carry "big": the destination hero's hidden child and the shuttle built
  // from it.
  ASSERT_EQ(shuttles.size(), 2u) << "the hidden hero and its shuttle";
  bool between = false;
  for (Element* e : shuttles) {
    const Rect r = e->findRenderBox()->globalRect();
    // A shuttle between the two heroes has left strictly between 0 and 200 and width strictly
    // between 40 and 100.
    between |= r.left > 0 && r.left < 200 && r.width() > 40 && r.width() < 100;
  }
  EXPECT_TRUE(between);
  host.pumpAndSettle();
  EXPECT_EQ(heroes.activeFlights(), 0);
  // After landing, the shuttle is gone and only the destination's child remains.
  EXPECT_EQ(host.findAll(Finder::byKey(ValueKey("big"))).size(), 1u) << "landed";
}

// A hero at a spot of a page, found by its key; its child by "<key> child".
WidgetRef heroAt(double left, double top, double size, const std::string& key, Hero::Props props = {}) {
  // Tag, child and key are always set here, so callers pass only other fields, such as the shuttle
  // builder or transitionOnUserGestures.
  props.tag = "photo";
  props.child = make<SizedBox>({.width = size, .height = size, .key = ValueKey(key + " child")});
  props.key = ValueKey(key);
  return make<Align>({.alignment = Alignment::topLeft(),
                      .child = make<Padding>({.padding = EdgeInsets::fromLTRB(left, top, 0, 0),
                                              .child = make<Hero>(std::move(props))})});
}

TEST_F(Navigation, AShuttleBuilderMakesWhatFlies) {
  HeroController heroes;
  struct Call {
    HeroFlightDirection direction;
    const BuildContext* from;
    const BuildContext* to;
    AnimationRef animation;
  };
  std::vector<Call> calls;
  // Records each call with its direction, contexts and animation, and flies a keyed empty box so
  // the shuttle can be found.
  Hero::Props building{.flightShuttleBuilder = [&calls](BuildContext&, const AnimationRef& animation,
                                                        HeroFlightDirection direction, BuildContext& from,
                                                        BuildContext& to) -> WidgetRef {
    calls.push_back({direction, &from, &to, animation});
    return make<SizedBox>({.key = ValueKey("shuttle")});
  }};
  showNavigator(heroAt(0, 0, 40, "small"), {&heroes});
  // Contexts are compared by address with those the builder received, through the element found by
  // key.
  auto context = [&](const char* key) -> const BuildContext* { return &host.find(Finder::byKey(ValueKey(key))); };

  nav().push(pageRoute("detail", std::make_shared<const FadeUpwardsPageTransitionsBuilder>(),
                       heroAt(200, 100, 100, "big", building)));
  host.pump();
  host.pump(milliseconds(150));
  ASSERT_FALSE(calls.empty());
  // On push, the small hero is the origin and the big one the destination.
  EXPECT_EQ(calls.back().direction, HeroFlightDirection::push);
  EXPECT_EQ(calls.back().from, context("small"));
  EXPECT_EQ(calls.back().to, context("big"));
  const Rect shuttle = host.globalRect(Finder::byKey(ValueKey("shuttle")));
  EXPECT_GT(shuttle.left, 0) << "flies between the two";
  EXPECT_LT(shuttle.left, 200);
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("shuttle")))) << "landed";

  calls.clear();
  nav().pop();
  host.pump();
  host.pump(milliseconds(150));
  // On pop, only the origin (big) has a builder, and it is still used.
  ASSERT_FALSE(calls.empty()) << "the origin's builder, as the destination has none";
  EXPECT_EQ(calls.back().direction, HeroFlightDirection::pop);
  EXPECT_EQ(calls.back().from, context("big"));
  EXPECT_EQ(calls.back().to, context("small"));
  // The animation given to the builder runs from take-off (0) to landing (1) on a pop as well.
  const AnimationRef progress = calls.back().animation;
  const double midway = progress->value();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1);
  host.pump(milliseconds(50));
  EXPECT_GT(progress->value(), midway) << "from take-off towards landing, on a pop too";
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("shuttle"))));
}

// Heroes that ask for it fly while a back swipe drives the page, as far as
// the finger took it; the flight lands where the swipe ends, and a pop
// after the swipe starts no second flight.
TEST_F(Navigation, ASwipeBackFliesTheHeroesThatAskWithTheFinger) {
  HeroController heroes;
  for (bool ask : {true, false}) {
    SCOPED_TRACE(ask ? "heroes ask" : "heroes do not ask");
    // Tearing down the tree gives each pass its own navigator and routes.
    host.pumpWidget(make<SizedBox>({}));  // a fresh navigator each time
    const Hero::Props props{.transitionOnUserGestures = ask};
    showNavigator(heroAt(0, 0, 40, "small", props), {&heroes});
    auto detail = pageRoute("detail", std::make_shared<const CupertinoPageTransitionsBuilder>(),
                            heroAt(200, 100, 100, "big", props));
    auto future = nav().push(detail);
    host.pumpAndSettle();
    // The detail route's animation is what the back swipe drives.
    const AnimationRef page = std::static_pointer_cast<ModalRoute>(detail)->animation();
    // The flying copy of the small hero's child (the hidden hero keeps one).
    auto shuttle = [&]() -> std::optional<Rect> {
      const Rect hero = host.globalRect(Finder::byKey(ValueKey("small")));
      for (Element* e : host.findAll(Finder::byKey(ValueKey("small child"))))
        if (const Rect r = e->findRenderBox()->globalRect(); r != hero) return r;
      return std::nullopt;
    };
    auto swipe = [&](double distance, const std::function<void()>& midway) {
      TestGesture g = host.startGesture({5, 150});
      for (int i = 1; i <= 10; ++i) {
        host.pump(milliseconds(16));
        g.moveTo({5 + distance * i / 10, 150});
      }
      host.pump();
      midway();
      host.pump(milliseconds(100));  // rest: no fling
      g.up();
      host.pump();
    };

    swipe(100, [&] {
      EXPECT_EQ(heroes.activeFlights(), ask ? 1 : 0);
      if (!ask) return;
      const auto r = shuttle();
      ASSERT_TRUE(r);
      // 100 px of the 400 px width leaves the page animation at 0.75.
      EXPECT_NEAR(page->value(), 0.75, 1e-9);
      // The width follows the page linearly: 40 + 60 * 0.75 = 85 px, with no curve applied.
      EXPECT_NEAR(r->width(), 40 + 60 * page->value(), 1e-9) << "as far as the page went, no curve";
    });
    host.pumpAndSettle();
    EXPECT_EQ(heroes.activeFlights(), 0) << "sprung back: landed on the page";
    EXPECT_EQ(host.findAll(Finder::byKey(ValueKey("big child"))).size(), 1u);
    EXPECT_FALSE(shuttle());

    // A long swipe pops the page, with exactly one flight whether or not the heroes asked for
    // gesture flights.
    swipe(260, [] {});
    EXPECT_EQ(heroes.activeFlights(), 1) << "one flight back down, whoever started it";
    host.pumpAndSettle();
    EXPECT_EQ(heroes.activeFlights(), 0);
    EXPECT_TRUE(future->isCompleted());
    EXPECT_FALSE(shuttle());
    EXPECT_TRUE(shows("home"));
  }
}

}  // namespace
}  // namespace ui
