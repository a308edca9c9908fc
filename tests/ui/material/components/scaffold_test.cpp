// The scaffold's slots, snack bars and banners through the messenger
// (timing, placement and how each closes, a banner swiped away) and the
// drawer opened by a drag from the edge and closed by Escape.
#include "ui/material/components/app_bar.h"
#include "ui/material/components/drawer.h"
#include "ui/material/components/material_banner.h"
#include "ui/material/components/scaffold.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/components/snack_bar.h"
#include "ui/material/theme/theme.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/builders/stateful_builder.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using namespace std::chrono_literals;

// Not the slot names: the scaffold keys its slots by those.
const Key kBody = Key(ValueKey("body content"));
const Key kFab = Key(ValueKey("fab content"));
const Key kNav = Key(ValueKey("nav content"));
const Key kDrawer = Key(ValueKey("drawer content"));
const Key kSheet = Key(ValueKey("sheet content"));

// Wraps the scaffold in an android theme and a ScaffoldMessenger, so tests can reach the
// messenger's state for snack bars and banners.
WidgetRef app(Scaffold::Props scaffold) {
  return make<Theme>({.data = std::make_shared<const ThemeData>(ThemeData::create({.platform = TargetPlatform::android})),
                      .child = make<ScaffoldMessenger>({.child = make<Scaffold>(std::move(scaffold))})});
}

// Looks up the one messenger that app() builds; the tests call it again at each use.
ScaffoldMessengerState& messenger(TestHost& host) {
  return host.state<ScaffoldMessengerState>(Finder::byType<ScaffoldMessenger>());
}

// A snack bar showing a text label, with the default duration unless one is given, and an optional
// action.
std::shared_ptr<const SnackBar> snack(const std::string& text, Duration duration = SnackBar::kDefaultDuration,
                                      std::optional<SnackBarAction> action = {}) {
  return std::make_shared<const SnackBar>(
      SnackBar::Props{.content = make<Text>({.data = text}), .action = action, .duration = duration});
}

// Keys each banner button by banner text and index, so a test can find every action separately.
Key actionKey(const std::string& text, int i) { return Key(ValueKey(text + " action " + std::to_string(i))); }

// Placeholder 64 by 36 buttons stand in for the actions; below forces them under the content
// whatever their count.
std::shared_ptr<const MaterialBanner> banner(const std::string& text, int actions = 1, bool below = false) {
  WidgetList buttons;
  for (int i = 0; i < actions; ++i)
    buttons.push_back(make<SizedBox>({.width = 64.0, .height = 36.0, .key = actionKey(text, i)}));
  return std::make_shared<const MaterialBanner>(MaterialBanner::Props{
      .content = make<Text>({.data = text}), .actions = std::move(buttons), .forceActionsBelow = below});
}

TEST(Scaffold, SlotsFillTheScreenBetweenTheBars) {
  TestHost host({400, 800});
  host.pumpWidget(app({
      .appBar = make<AppBar>({}),
      .body = make<SizedBox>({.key = kBody}),
      .floatingActionButton = make<SizedBox>({.width = 56.0, .height = 56.0, .key = kFab}),
      .bottomNavigationBar = make<SizedBox>({.height = 80.0, .key = kNav}),
  }));
  // The body fills the space between the 64-px app bar and the 80-px navigation bar: 800-64-80 =
  // 656 high.
  EXPECT_EQ(host.globalRect(Finder::byKey(kBody)), Rect::fromLTWH(0, 64, 400, 800 - 64 - 80));
  EXPECT_EQ(host.globalRect(Finder::byKey(kNav)), Rect::fromLTWH(0, 720, 400, 80));
  // An end-float button sits 16 px from the right and 16 px above the navigation bar: (400-16-56,
  // 720-56-16).
  EXPECT_EQ(host.globalRect(Finder::byKey(kFab)).topLeft(), Offset(328, 720 - 56 - 16));
}

TEST(Scaffold, ABodyThatLaysOutAgainDamagesOnlyWhatChangedInIt) {
  // A box in the body grows; the column around it lays out and repaints,
  // but the page's surface and app bar are not recorded again.
  TestHost host({400, 800});
  bool grown = false;
  // Captured from the builder on each build, so the test can rebuild only this part of the tree.
  StatefulBuilder::SetState setState;
  host.pumpWidget(app({
      .appBar = make<AppBar>({}),
      .body = make<Column>({
          .crossAxisAlignment = CrossAxisAlignment::start,
          .children = {make<RepaintBoundary>({.child = make<StatefulBuilder>(
              {.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
                setState = s;
                return make<SizedBox>({.width = grown ? 60.0 : 40.0,
                                       .height = 20.0,
                                       .child = make<ColoredBox>({.color = Color(0xFFFF0000)})});
              }})})},
      }),
  }));
  setState([&] { grown = true; });
  host.pump();
  // The damage is exactly the grown box at the body's top-left: (0,64), now 60 by 20.
  EXPECT_EQ(host.lastFrame().damage, Rect::fromLTWH(0, 64, 60, 20));
}

TEST(Scaffold, ABottomSheetShownByCodeRisesCarriesTheButtonAndClosesOnADrag) {
  TestHost host({400, 800});
  host.pumpWidget(app({
      .body = make<SizedBox>({}),
      .floatingActionButton = make<SizedBox>({.width = 56.0, .height = 56.0, .key = kFab}),
  }));
  auto& scaffold = host.state<ScaffoldState>(Finder::byType<Scaffold>());
  std::vector<std::string> closed;
  scaffold.showBottomSheet(make<SizedBox>({.height = 200.0, .key = kSheet}), [&] { closed.push_back("first"); });
  // The first pump starts the rise; after 125 ms the 200-px sheet is half way up, at 800-100 =
  // 700.
  host.pump();
  host.pump(125ms);
  // Half way up, and the button rides on its top edge.
  EXPECT_NEAR(host.globalRect(Finder::byKey(kSheet)).top, 700, 1);
  host.pumpAndSettle();
  // Across the whole width, whatever its content's own width.
  EXPECT_EQ(host.globalRect(Finder::byKey(kSheet)), Rect::fromLTWH(0, 600, 400, 200));
  // The button's centre rides on the sheet's top edge: 600-28.
  EXPECT_EQ(host.globalRect(Finder::byKey(kFab)).top, 600 - 28);

  // A short drag down springs back.
  host.dragFrom({200, 700}, {0, 50}, PointerDeviceKind::touch, 5, 100ms);
  host.pumpAndSettle();
  EXPECT_EQ(host.globalRect(Finder::byKey(kSheet)).top, 600);
  EXPECT_TRUE(closed.empty());
  // Past half way it closes, once, and the button comes down.
  host.dragFrom({200, 620}, {0, 150}, PointerDeviceKind::touch, 5, 100ms);
  host.pumpAndSettle();
  EXPECT_FALSE(scaffold.isBottomSheetShown());
  EXPECT_FALSE(host.exists(Finder::byKey(kSheet)));
  EXPECT_EQ(closed, std::vector<std::string>{"first"});
  // With the sheet gone, the button returns to its float position: 800-56-16 = 728.
  EXPECT_EQ(host.globalRect(Finder::byKey(kFab)).top, 800 - 56 - 16);

  // A new sheet takes the place of the one showing, which closes at once.
  scaffold.showBottomSheet(make<SizedBox>({.height = 100.0}), [&] { closed.push_back("second"); });
  host.pumpAndSettle();
  scaffold.showBottomSheet(make<SizedBox>({.height = 150.0, .key = kSheet}), [&] { closed.push_back("third"); });
  // Checked before any pump: replacing a showing sheet calls the old sheet's callback at once.
  EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
  host.pumpAndSettle();
  // Closing by code also calls the callback, once the close has settled.
  scaffold.closeBottomSheet();
  host.pumpAndSettle();
  EXPECT_EQ(closed, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(ScaffoldMessenger, SnackBarsQueueAndReportHowTheyClosed) {
  TestHost host({400, 800});
  host.pumpWidget(app({.body = make<SizedBox>({})}));
  std::vector<SnackBarClosedReason> closed;
  auto record = [&](SnackBarClosedReason r) { closed.push_back(r); };
  messenger(host).showSnackBar(snack("first", 1000ms), record);
  messenger(host).showSnackBar(snack("second"), record);
  // Only one snack bar shows at a time; the second waits in the queue.
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byText("first")));
  EXPECT_FALSE(host.exists(Finder::byText("second")));
  // In over 250 ms, a second's stay, out over 250 ms.
  host.pump(250ms);
  host.pump(999ms);
  EXPECT_TRUE(closed.empty());
  // 250 + 999 ms is 1 ms short of the end of the entrance plus the one-second stay, so nothing has
  // closed; 2 ms more crosses that point and starts the exit.
  host.pump(2ms);
  host.pump(250ms);
  host.pump();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0], SnackBarClosedReason::timeout);
  EXPECT_TRUE(host.exists(Finder::byText("second")));
  // Hidden by code: slides out and says so.
  messenger(host).hideCurrentSnackBar();
  host.pump(250ms);
  host.pump();
  ASSERT_EQ(closed.size(), 2u);
  // The reason reflects how the bar was closed, by code, and arrives only after the exit finishes.
  EXPECT_EQ(closed[1], SnackBarClosedReason::hide);
  // Removed: gone at once.
  messenger(host).showSnackBar(snack("third"), record);
  host.pump(100ms);
  messenger(host).removeCurrentSnackBar();
  // Checked before the next pump: removal reports at once, with no exit animation.
  EXPECT_EQ(closed.back(), SnackBarClosedReason::remove);
  host.pump();
  EXPECT_FALSE(host.exists(Finder::byText("third")));
}

TEST(ScaffoldMessenger, RemovingDuringAHideClosesOnlyTheCurrentOne) {
  TestHost host({400, 800});
  host.pumpWidget(app({.body = make<SizedBox>({})}));
  std::vector<std::pair<std::string, SnackBarClosedReason>> closed;
  for (const char* text : {"first", "second"})
    messenger(host).showSnackBar(snack(text), [&closed, text](SnackBarClosedReason r) { closed.push_back({text, r}); });
  host.pump();
  host.pump(300ms);
  // 300 ms in, the first bar is fully shown when the hide starts its exit.
  messenger(host).hideCurrentSnackBar();
  host.pump(100ms);
  // Removing half way through the hide closes the first bar only once, with remove as the reason;
  // the second one then shows.
  messenger(host).removeCurrentSnackBar();
  host.pump();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0], std::make_pair(std::string("first"), SnackBarClosedReason::remove));
  EXPECT_TRUE(host.exists(Finder::byText("second")));
}

TEST(ScaffoldMessenger, BannersSlideDownBelowTheAppBarQueueAndReportHowTheyClosed) {
  TestHost host({400, 800});
  host.pumpWidget(app({.appBar = make<AppBar>({}), .body = make<SizedBox>({})}));
  std::vector<MaterialBannerClosedReason> closed;
  auto record = [&](MaterialBannerClosedReason r) { closed.push_back(r); };
  messenger(host).showMaterialBanner(banner("Offline"), record);
  messenger(host).showMaterialBanner(banner("Updated"), record);
  // A snack bar at the same time is independent of the banners.
  messenger(host).showSnackBar(snack("saved"));
  host.pump();
  // On the first frame the banner is still above its resting place, at or behind the app bar.
  EXPECT_LE(host.globalRect(Finder::byText("Offline")).bottom, 64);
  EXPECT_FALSE(host.exists(Finder::byText("Updated")));
  EXPECT_TRUE(host.exists(Finder::byText("saved")));
  host.pump(250ms);
  host.pump();
  const Rect shown = host.globalRect(Finder::byType<MaterialBanner>());
  // After its 250-ms slide the banner rests right under the 64-px app bar and spans the full
  // width.
  EXPECT_EQ(shown.top, 64);
  EXPECT_EQ(shown.width(), 400);
  // Banners do not time out.
  host.pump(10s);
  EXPECT_TRUE(closed.empty());
  // Hidden: slides up, says so, and the next one comes.
  messenger(host).hideCurrentMaterialBanner(MaterialBannerClosedReason::dismiss);
  host.pump();
  host.pump(250ms);
  EXPECT_EQ(closed, std::vector<MaterialBannerClosedReason>{MaterialBannerClosedReason::dismiss});
  EXPECT_FALSE(host.exists(Finder::byText("Offline")));
  EXPECT_TRUE(host.exists(Finder::byText("Updated")));
  // removeCurrentMaterialBanner acts on the banner that came next ("Updated") and reports remove.
  messenger(host).removeCurrentMaterialBanner();
  host.pump();
  EXPECT_EQ(closed.back(), MaterialBannerClosedReason::remove);
  EXPECT_FALSE(host.exists(Finder::byType<MaterialBanner>()));
}

TEST(ScaffoldMessenger, ABannerSwipedUpGoesAndSaysSoAShortSwipeLeavesIt) {
  TestHost host({400, 800});
  host.pumpWidget(app({.appBar = make<AppBar>({}), .body = make<SizedBox>({})}));
  std::vector<MaterialBannerClosedReason> closed;
  auto record = [&](MaterialBannerClosedReason r) { closed.push_back(r); };
  messenger(host).showMaterialBanner(banner("Offline"), record);
  messenger(host).showMaterialBanner(banner("Updated"), record);
  // Settles the first banner in place; the second stays queued.
  host.pumpAndSettle();

  // The centre is taken once, and both drags start from it.
  const Offset centre = host.globalRect(Finder::byText("Offline")).center();
  // An 8-px swipe up is too short to dismiss the banner.
  host.dragFrom(centre, {0, -8});
  host.pumpAndSettle();
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(host.globalRect(Finder::byType<MaterialBanner>()).top, 64) << "back in place";

  // A 120-px swipe up dismisses the banner with the swipe reason.
  host.dragFrom(centre, {0, -120});
  host.pumpAndSettle();
  EXPECT_EQ(closed, std::vector<MaterialBannerClosedReason>{MaterialBannerClosedReason::swipe});
  EXPECT_FALSE(host.exists(Finder::byText("Offline")));
  // The next one comes in place, not swiped away with the first.
  ASSERT_TRUE(host.exists(Finder::byText("Updated")));
  EXPECT_EQ(host.globalRect(Finder::byType<MaterialBanner>()).top, 64);
}

TEST(MaterialBanner, OneActionBesideTheContentMoreBelowIt) {
  struct Case {
    const char* name;
    int actions;
    bool forceBelow;
    bool expectBelow;
  } cases[] = {
      {"one action", 1, false, false},
      {"two actions", 2, false, true},
      {"one action forced below", 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh host, so no banner from an earlier case is queued ahead.
    TestHost host({400, 800});
    host.pumpWidget(app({.body = make<SizedBox>({})}));
    messenger(host).showMaterialBanner(banner("Message", c.actions, c.forceBelow));
    host.pumpAndSettle();
    const Rect content = host.globalRect(Finder::byText("Message"));
    for (int i = 0; i < c.actions; ++i) {
      const Rect r = host.globalRect(Finder::byKey(actionKey("Message", i)));
      // Below means each action starts at or below the content's bottom; beside means it starts
      // above that bottom.
      if (c.expectBelow) EXPECT_GE(r.top, content.bottom);
      else EXPECT_LT(r.top, content.bottom);
      // In either layout the actions stay inside the 400-px width.
      EXPECT_LE(r.right, 400);
    }
  }
}

TEST(ScaffoldMessenger, TheActionClosesWithActionAndRunsIt) {
  TestHost host({400, 800});
  host.pumpWidget(app({.body = make<SizedBox>({})}));
  int undone = 0;
  std::optional<SnackBarClosedReason> reason;
  messenger(host).showSnackBar(snack("saved", 4000ms, SnackBarAction{"Undo", [&] { ++undone; }}),
                               [&](SnackBarClosedReason r) { reason = r; });
  host.pump();  // it starts moving in with this frame
  host.pump(300ms);
  // 300 ms in, past the entrance, the Undo label can be hit.
  host.tap(Finder::byText("Undo"));
  host.pump();
  host.pump(300ms);
  // The action runs once, and the callback receives action as the reason after the exit.
  host.pump();
  EXPECT_EQ(undone, 1);
  EXPECT_EQ(reason, SnackBarClosedReason::action);
}

TEST(Scaffold, DrawerOpensFromAnEdgeDragAndClosesOnTheScrim) {
  TestHost host({400, 800});
  // Each open and close is recorded in order.
  std::vector<bool> changes;
  host.pumpWidget(app({
      .body = make<SizedBox>({}),
      .drawer = make<Drawer>({.child = make<SizedBox>({.key = kDrawer})}),
      .onDrawerChanged = [&](bool open) { changes.push_back(open); },
  }));
  auto& scaffold = host.state<ScaffoldState>(Finder::byType<Scaffold>());
  EXPECT_FALSE(scaffold.isDrawerOpen());
  // A drag that starts away from the edge does nothing.
  host.dragFrom({200, 400}, {300, 0});
  host.pumpAndSettle();
  EXPECT_FALSE(scaffold.isDrawerOpen());
  // From the edge, most of the way: it settles open.
  host.dragFrom({5, 400}, {250, 0}, PointerDeviceKind::touch, 5, 100ms);
  host.pumpAndSettle();
  EXPECT_TRUE(scaffold.isDrawerOpen());
  EXPECT_EQ(host.globalRect(Finder::byKey(kDrawer)).left, 0);
  EXPECT_EQ(changes, std::vector<bool>{true});
  // A tap on the scrim closes it.
  host.tapAt({390, 400});
  host.pumpAndSettle();
  EXPECT_FALSE(scaffold.isDrawerOpen());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(Scaffold, EscapeClosesAnOpenDrawerFromWhereverTheFocusIs) {
  struct Case {
    const char* name;
    bool end;
    bool focusBody;
  } cases[] = {
      {"drawer, nothing focused", false, false},
      {"end drawer, nothing focused", true, false},
      {"drawer, focus in the body", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the host, so it is destroyed after the tree that refers to it.
    FocusNode bodyFocus;  // outlives the host's tree
    TestHost host({400, 800});
    host.pumpWidget(app({
        .body = make<Focus>({.focusNode = &bodyFocus, .child = make<SizedBox>({})}),
        .drawer = make<Drawer>({.child = make<SizedBox>({.key = kDrawer})}),
        .endDrawer = make<Drawer>({.child = make<SizedBox>({})}),
    }));
    auto& scaffold = host.state<ScaffoldState>(Finder::byType<Scaffold>());
    if (c.focusBody) {
      // Gives the body focus first, so Escape must reach the scaffold from a focused descendant,
      // not only from no focus.
      bodyFocus.requestFocus();
      host.pump();
    }
    c.end ? scaffold.openEndDrawer() : scaffold.openDrawer();
    host.pumpAndSettle();
    ASSERT_TRUE(c.end ? scaffold.isEndDrawerOpen() : scaffold.isDrawerOpen());

    // pressKey returns whether something handled the key; an open drawer takes Escape.
    EXPECT_TRUE(host.pressKey(LogicalKey::escape()));
    host.pumpAndSettle();
    EXPECT_FALSE(scaffold.isDrawerOpen());
    EXPECT_FALSE(scaffold.isEndDrawerOpen());
    // Closed, the scaffold leaves Escape to others.
    EXPECT_FALSE(host.pressKey(LogicalKey::escape()));
  }
}

}  // namespace
}  // namespace ui::material
