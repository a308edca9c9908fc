// Tooltips on the fake clock, and where their label goes: into the nearest
// overlay, above the child's siblings, out of reach of clipping ancestors,
// and to the other side of the child at the screen's edge.
#include "ui/material/components/tooltip.h"
#include "ui/material/theme/theme.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/clip_rect.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/overlay.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using namespace std::chrono_literals;

// Tooltips put their label into the nearest overlay, so each test root is a single entry whose
// builder returns the same child.
WidgetRef inOverlay(WidgetRef child) {
  return make<Overlay>({.initialEntries = {OverlayEntry::create({.builder = [child](BuildContext&) { return child; }})}});
}

// A plain square child for the tooltip, 40 px unless told otherwise.
WidgetRef box(double size = 40) { return make<SizedBox>({.width = size, .height = size}); }

TEST(Tooltip, AppearsAfterItsWaitAndLeavesAfterItsExitDelay) {
  TestHost host({400, 400});
  host.pumpWidget(inOverlay(make<Align>({.alignment = Alignment::topLeft(),
                                         .child = make<Tooltip>({.message = "Save",
                                                                 .waitDuration = 500ms,
                                                                 .exitDuration = 100ms,
                                                                 .child = box()})})));
  host.hoverAt({20, 20});
  // 499 ms is just short of the 500-ms wait; the next 1 ms reaches it.
  host.pump(499ms);
  EXPECT_FALSE(host.exists(Finder::byText("Save")));
  host.pump(1ms);
  EXPECT_TRUE(host.exists(Finder::byText("Save")));
  // Below the child: the label's top 24 px under the child's middle.
  EXPECT_GE(host.globalRect(Finder::byText("Save")).top, 44);
  host.hoverAt({300, 300});
  // Once the pointer leaves, the label stays for 99 ms; the final 1 ms ends the exit delay, and
  // pumpAndSettle runs the fade out.
  host.pump(99ms);
  EXPECT_TRUE(host.exists(Finder::byText("Save")));
  host.pump(1ms);
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(Finder::byText("Save")));
}

TEST(Tooltip, LongPressShowsItForTheShowDuration) {
  TestHost host({400, 400});
  host.pumpWidget(inOverlay(make<Align>(
      {.alignment = Alignment::topLeft(),
       .child = make<Tooltip>({.message = "Delete", .showDuration = 1500ms, .child = box()})})));
  // Holding the press for 600 ms makes it a long press; the label appears after release.
  TestGesture press = host.startGesture({20, 20});
  host.pump(600ms);
  press.up();
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byText("Delete")));
  // The label lasts 1500 ms from release; it leaves only once the last 1 ms has passed.
  host.pump(1499ms);
  EXPECT_TRUE(host.exists(Finder::byText("Delete")));
  host.pump(1ms);
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(Finder::byText("Delete")));
}

TEST(Tooltip, ATapTriggerFromTheThemeHidesAfterTheShowDuration) {
  TestHost host({400, 400});
  ThemeData data = ThemeData::create();
  // The trigger mode and show duration come from the theme; the tooltip itself sets neither.
  data.tooltipTheme.triggerMode = TooltipTriggerMode::tap;
  data.tooltipTheme.showDuration = 1000ms;
  host.pumpWidget(make<Theme>({.data = std::make_shared<const ThemeData>(std::move(data)),
                               .child = inOverlay(make<Align>({.alignment = Alignment::topLeft(),
                                                               .child = make<Tooltip>({.message = "Tapped",
                                                                                       .child = box()})}))}));
  host.tapAt({20, 20});
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byText("Tapped")));
  host.pump(1000ms);
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(Finder::byText("Tapped")));
}

// The child sits in a clip of its own size, and a blue sibling follows it:
// the label must still be drawn, over the sibling.
TEST(Tooltip, TheLabelIsNeitherClippedNorCoveredBySiblings) {
  TestHost host({400, 400});
  const Color blue(0xFF0000FF);
  // The clip is only as big as the 40-px child, and the blue sibling fills the space below it,
  // where the label will go.
  host.pumpWidget(inOverlay(make<Column>({
      .crossAxisAlignment = CrossAxisAlignment::start,
      .children = {make<ClipRect>({.child = make<Tooltip>({.message = "Clipped?", .child = box()})}),
                   make<SizedBox>({.width = 400.0, .height = 200.0, .child = make<ColoredBox>({.color = blue})})},
  })));
  host.hoverAt({20, 20});
  host.pump();
  const Rect label = host.globalRect(Finder::byText("Clipped?"));
  // A label starting below the child's 40 px is outside the clip and over the sibling.
  ASSERT_GT(label.top, 40);
  const QImage image = host.render();
  // The label's grey (or its white text), not the sibling's pure blue.
  EXPECT_GT(host.pixelAt(label.center(), image).red(), 60);
}

TEST(Tooltip, GoesToTheOtherSideWhereItsSideHasNoRoom) {
  struct Case {
    const char* name;
    Alignment where;
    bool preferBelow;
    bool expectBelow;
  } cases[] = {
      {"below in the middle", Alignment::center(), true, true},
      {"above at the bottom edge", Alignment::bottomCenter(), true, false},
      {"above when preferred", Alignment::center(), false, false},
      {"below at the top edge though above is preferred", Alignment::topCenter(), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh host with the child aligned to a different place on the 400 by 400
    // screen.
    TestHost host({400, 400});
    host.pumpWidget(inOverlay(make<Align>(
        {.alignment = c.where,
         .child = make<Tooltip>({.message = "Edge", .preferBelow = c.preferBelow, .child = box()})})));
    const Rect child = host.globalRect(Finder::byType<Tooltip>());
    host.hoverAt(child.center());
    host.pump();
    const Rect label = host.globalRect(Finder::byText("Edge"));
    // In every case the label stays on screen.
    EXPECT_GE(label.top, 0);
    EXPECT_LE(label.bottom, 400);
    // Below means the label starts at or below the child's centre; above means it ends at or above
    // it.
    if (c.expectBelow) EXPECT_GE(label.top, child.center().dy);
    else EXPECT_LE(label.bottom, child.center().dy);
  }
}

}  // namespace
}  // namespace ui::material
