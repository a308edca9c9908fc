// Overlays and what lives in them: entries hiding and keeping the ones
// below, portals, anchored followers flipping at the screen's edge, and
// tap-outside regions.
#include "ui/widgets/navigation/overlay.h"
#include "tests/ui/support/probe.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/anchored_follower.h"
#include "ui/widgets/navigation/overlay_portal.h"
#include "ui/widgets/navigation/tap_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui {
namespace {

using test::Probe;
using test::ProbeLog;
using test::ProbeState;

// Each case runs followerRect on a 400 by 300 screen. For "below", the anchor's bottom is 50+20 =
// 70, so the follower starts there. At anchor top 250 it would end at 350, past 300, so it goes
// above to 250-80 = 170. Where the follower must be pushed back onto the screen, the expected
// rects end at 392 across and 292 down.
TEST(FollowerRect, BelowTheAnchorUnlessOnlyAboveFits) {
  const Size screen{400, 300};
  struct Case {
    std::string name;
    Rect anchor;
    Size size;
    // A default placement puts the follower below with no gap; the cases change only preferBelow,
    // gap and alignment.
    FollowerPlacement placement;
    // In the centred case the anchor's middle is 100+30 = 130, so a 100-wide follower starts at
    // 80, and the gap of 4 puts its top at 70+4 = 74. When neither side fits, below (180 free)
    // beats above (100 free).
    Rect expected;
  } cases[] = {
      {"below", Rect::fromLTWH(50, 50, 60, 20), {100, 80}, {}, Rect::fromLTWH(50, 70, 100, 80)},
      {"flipped above at the bottom edge",
       Rect::fromLTWH(50, 250, 60, 20),
       {100, 80},
       {},
       Rect::fromLTWH(50, 170, 100, 80)},
      {"kept inside at the right edge",
       Rect::fromLTWH(350, 50, 40, 20),
       {100, 80},
       {},
       Rect::fromLTWH(292, 70, 100, 80)},
      {"above when preferred",
       Rect::fromLTWH(50, 150, 60, 20),
       {100, 80},
       {.preferBelow = false},
       Rect::fromLTWH(50, 70, 100, 80)},
      {"below when above does not fit",
       Rect::fromLTWH(50, 30, 60, 20),
       {100, 80},
       {.preferBelow = false},
       Rect::fromLTWH(50, 50, 100, 80)},
      {"centred with a gap",
       Rect::fromLTWH(100, 50, 60, 20),
       {100, 80},
       {.gap = 4, .alignment = FollowerAlignment::center},
       Rect::fromLTWH(80, 74, 100, 80)},
      {"neither fits: the roomier side, kept on screen",
       Rect::fromLTWH(50, 100, 60, 20),
       {100, 200},
       {},
       Rect::fromLTWH(50, 92, 100, 200)},
  };
  // Streaming the name makes a failing case identify itself.
  for (const Case& c : cases) {
    EXPECT_EQ(followerRect(c.anchor, c.size, screen, c.placement), c.expected) << c.name;
  }
}

// Each test here shows a 400 by 300 host whose Overlay carries overlayKey, so the fixture can
// reach the OverlayState to insert, remove or rearrange entries.
class Overlays : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  GlobalKey overlayKey{"overlay"};
  // Valid only once showOverlay has pumped an Overlay with overlayKey.
  OverlayState& overlay() { return *overlayKey.currentState<OverlayState>(); }
  void showOverlay(std::vector<OverlayEntryRef> entries) {
    host.pumpWidget(make<Overlay>({.initialEntries = std::move(entries), .key = overlayKey}));
  }
};

TEST_F(Overlays, OpaqueEntriesHideThoseBelowWhichKeepStateOnlyIfAsked) {
  auto log = std::make_shared<ProbeLog>();
  // The builder captures log and label by value, so it stays usable for as long as the overlay
  // keeps the entry. The ValueKey lets finders reach each Probe.
  auto probeEntry = [&](const std::string& label, bool maintainState) {
    return OverlayEntry::create({.builder = [log, label](BuildContext&) -> WidgetRef {
                                   return make<Probe>({.label = label, .log = log, .key = ValueKey(label)});
                                 },
                                 .maintainState = maintainState});
  };
  auto kept = probeEntry("kept", true);
  auto dropped = probeEntry("dropped", false);
  showOverlay({kept, dropped});
  // A Probe's serial identifies its state object. The same serial later means the state survived
  // rather than being created again.
  const int keptSerial = host.state<ProbeState>(Finder::byKey(ValueKey("kept"))).serial;

  // An opaque entry inserted on top hides the entries below it. Of those, only the one with
  // maintainState stays in the tree.
  auto cover = OverlayEntry::create(
      {.builder = [](BuildContext&) { return make<SizedBox>({.key = ValueKey("cover")}); }, .opaque = true});
  overlay().insert(cover);
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("kept"))));
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("dropped"))));
  // The hidden entry without maintainState has its state disposed exactly once.
  EXPECT_EQ(log->count("dispose:dropped"), 1);

  // With the cover removed, kept shows with its original state, while dropped is built with a new
  // one.
  cover->remove();
  host.pump();
  EXPECT_EQ(host.state<ProbeState>(Finder::byKey(ValueKey("kept"))).serial, keptSerial);
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("dropped"))));

  // Reordering keeps every entry's state.
  const int droppedSerial = host.state<ProbeState>(Finder::byKey(ValueKey("dropped"))).serial;
  // entries() runs from bottom to top, so putting dropped first moves it beneath kept, as the
  // front() check confirms.
  overlay().rearrange({dropped, kept});
  host.pump();
  EXPECT_EQ(host.state<ProbeState>(Finder::byKey(ValueKey("kept"))).serial, keptSerial);
  EXPECT_EQ(host.state<ProbeState>(Finder::byKey(ValueKey("dropped"))).serial, droppedSerial);
  EXPECT_EQ(overlay().entries().front(), dropped);
}

// The page builder captures anchorTop by reference, so changing it and marking the page entry for
// rebuild moves the anchor. The anchor starts at (50, 40, 60, 20) with bottom 60, so the 100 by 80
// menu sits below at top 60. At top 250 its bottom is 270, and 270+80 exceeds 300, so it flips
// above to 250-80 = 170, as in followerRect's flipped case.
TEST_F(Overlays, AFollowerFlipsAtTheScreenEdgeAndFollowsItsAnchor) {
  auto link = std::make_shared<AnchorLink>();
  double anchorTop = 40;
  auto page = OverlayEntry::create({.builder = [&](BuildContext&) -> WidgetRef {
    return make<Stack>({.children = {make<Positioned>(
                            {.left = 50.0,
                             .top = anchorTop,
                             .child = make<AnchorTarget>(
                                 {.link = link, .child = make<SizedBox>({.width = 60.0, .height = 20.0})})})}});
  }});
  // The menu entry lies above the page and is tied to the page's AnchorTarget only through the
  // shared AnchorLink.
  auto menu = OverlayEntry::create({.builder = [&](BuildContext&) -> WidgetRef {
    return make<AnchoredFollower>(
        {.link = link, .child = make<SizedBox>({.width = 100.0, .height = 80.0, .key = ValueKey("menu")})});
  }});
  showOverlay({page, menu});
  host.pump();
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("menu"))), Rect::fromLTWH(50, 60, 100, 80));

  anchorTop = 250;  // near the bottom: no room below
  page->markNeedsBuild();
  host.pump();
  host.pump();
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("menu"))), Rect::fromLTWH(50, 170, 100, 80));
}

// The base entry's builder captures controller by reference, so the controller must outlive the
// overlay that uses it.
TEST_F(Overlays, APortalShowsItsChildInTheOverlay) {
  OverlayPortalController controller;
  auto base = OverlayEntry::create({.builder = [&](BuildContext&) -> WidgetRef {
    return make<OverlayPortal>(
        {.controller = &controller,
         .overlayChildBuilder = [](BuildContext&) { return make<SizedBox>({.key = ValueKey("portal")}); },
         .child = make<SizedBox>({.width = 10.0, .height = 10.0})});
  }});
  showOverlay({base});
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("portal"))));
  // show adds a second overlay entry for the portal's child. That child is laid out over the whole
  // 400 by 300 overlay, not the 10 by 10 child.
  controller.show();
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("portal"))));
  EXPECT_EQ(overlay().entries().size(), 2u);
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("portal"))), Rect::fromLTWH(0, 0, 400, 300))
      << "fills the overlay";
  // hide takes the portal child out of the tree again.
  controller.hide();
  host.pump();
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("portal"))));
  controller.show();
  host.pump();
  // Replacing the whole tree drops the portal, after which the controller reports that it is not
  // showing.
  host.pumpWidget(make<SizedBox>({}));  // the portal goes, and its entry with it
  EXPECT_FALSE(controller.isShowing());
}

// Three 100 by 100 regions sit along the top at x 0, 150 and 300. field and menu share the group
// "menu", and other has the empty group.
TEST(TapRegions, TapsOutsideAGroupAreReported) {
  TestHost host({400, 300});
  std::vector<std::string> log;
  auto region = [&](const std::string& name, double left, const std::string& group) {
    return make<Positioned>(
        {.left = left,
         .top = 0.0,
         .width = 100.0,
         .height = 100.0,
         .child = make<TapRegion>(
             {.onTapOutside = [&log, name](const PointerEvent&) { log.push_back(name + " outside"); },
              .onTapInside = [&log, name](const PointerEvent&) { log.push_back(name + " inside"); },
              .groupId = group,
              .child = make<SizedBox>({})})});
  };
  host.pumpWidget(make<TapRegionSurface>(
      {.child = make<Stack>(
           {.children = {region("field", 0, "menu"), region("menu", 150, "menu"), region("other", 300, "")}})}));
  // The tap lands in field only. menu hears inside through its group, and other hears outside.
  host.tapAt({50, 50});
  // The order in which regions are told is not checked, so the log is sorted first.
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"field inside", "menu inside", "other outside"}))
      << "the menu counts as inside: same group";
  log.clear();
  // y 250 lies below every region (they span 0 to 100), so each of the three hears outside.
  host.tapAt({50, 250});
  EXPECT_EQ(log.size(), 3u);
  for (const auto& l : log) EXPECT_NE(l.find("outside"), std::string::npos) << l;
}

// Inside means on the down's hit-test path: a painted sibling on top hides
// a region where they overlap, while a region on top with nothing painted
// lets the one below be reached too.
TEST(TapRegions, WhatLiesOnTopDecidesInside) {
  TestHost host({400, 300});
  std::vector<std::string> log;
  auto region = [&log](const std::string& name, WidgetRef child) {
    return make<TapRegion>({.onTapOutside = [&log, name](const PointerEvent&) { log.push_back(name + " outside"); },
                            .onTapInside = [&log, name](const PointerEvent&) { log.push_back(name + " inside"); },
                            .child = std::move(child)});
  };
  // Each layer is 200 by 100 at the stack's top edge. below is at left 0 and the top layer at left
  // 100, so they overlap from x 100 to 200.
  auto at = [](double left, WidgetRef child) {
    return make<Positioned>({.left = left, .top = 0.0, .width = 200.0, .height = 100.0, .child = std::move(child)});
  };
  // A ColoredBox paints, so, per the comment above the test, it hides what lies beneath wherever
  // it covers.
  auto painted = [] { return make<ColoredBox>({.color = Color(0xFF000000)}); };
  struct Case {
    const char* name;
    WidgetRef top;
    Offset tap;
    std::vector<std::string> heard;
  };
  // Taps at x 150 fall in the overlap, and taps at x 50 land on below alone. heard is compared
  // after sorting.
  const Case cases[] = {
      {"under a painted box", at(100, painted()), {150, 50}, {"below outside"}},
      {"beside the box", at(100, painted()), {50, 50}, {"below inside"}},
      {"under an empty region",
       at(100, region("top", make<SizedBox>({}))),
       {150, 50},
       {"below inside", "top inside"}},
      {"under a painted region", at(100, region("top", painted())), {150, 50}, {"below outside", "top inside"}},
  };
  for (const Case& c : cases) {
    host.pumpWidget(make<TapRegionSurface>(
        {.child = make<Stack>({.children = {at(0, region("below", make<SizedBox>({}))), c.top}})}));
    // Cleared after pumping, so only this case's tap events are compared.
    log.clear();
    host.tapAt(c.tap);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, c.heard) << c.name;
  }
}

}  // namespace
}  // namespace ui
