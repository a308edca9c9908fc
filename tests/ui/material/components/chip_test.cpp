// The input chip's looks: the widget's values, then the chip theme's, then
// the defaults; a state colour over all of them.
#include "ui/material/components/chip.h"
#include "ui/material/theme/theme.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

const Color kRed(0xFFFF0000), kGreen(0xFF00FF00), kBlue(0xFF0000FF);

struct Shown {
  Rect bounds;
  QColor background;  // inside the left padding, clear of the label
};

// Fills in a 40 × 10 label, and makes the chip enabled through onPressed unless onSelected is set.
// It then pumps, settles, renders on white and samples a pixel 3 px in from the left edge at the
// vertical centre.
Shown show(TestHost& host, Chip::Props chip, const ChipThemeData& chipTheme = {}) {
  ThemeData theme = ThemeData::create({.platform = TargetPlatform::android});
  theme.chipTheme = chipTheme;
  if (!chip.label) chip.label = make<SizedBox>({.width = 40.0, .height = 10.0});
  if (!chip.onSelected) chip.onPressed = [] {};  // enabled
  host.pumpWidget(
      make<Theme>({.data = std::make_shared<const ThemeData>(theme),
                   .child = make<Align>({.alignment = Alignment::topLeft(), .child = make<Chip>(chip)})}));
  host.pumpAndSettle();
  const Rect bounds = host.globalRect(Finder::byType<Chip>());
  return {bounds, host.pixelAt({bounds.left + 3, bounds.center().dy}, host.render(Qt::white))};
}

// The theme's 10-px padding on each side, with zero label padding, gives 40 + 20 = 60. The plain
// chip's width must differ from that.
TEST(Chip, ThemeValuesFillWhatTheWidgetLeavesUnset) {
  TestHost host;
  const ChipThemeData themed{.backgroundColor = kRed,
                             .padding = EdgeInsets::all(10),
                             .labelPadding = EdgeInsets{},
                             .selectedColor = kGreen,
                             .showCheckmark = false};
  const Shown plain = show(host, {});
  const Shown fromTheme = show(host, {}, themed);
  EXPECT_EQ(fromTheme.background, QColor(Qt::red));
  EXPECT_EQ(fromTheme.bounds.width(), 40 + 20);
  EXPECT_NE(plain.bounds.width(), fromTheme.bounds.width());
  EXPECT_EQ(show(host, {.selected = true}, themed).background, QColor(Qt::green));
  // Because showCheckmark is false in the theme, selecting the chip does not widen it.
  EXPECT_EQ(show(host, {.selected = true}, themed).bounds.width(), 40 + 20) << "no check mark";

  // The widget's own values win.
  const Shown own = show(host, {.backgroundColor = kBlue, .padding = EdgeInsets::all(2)}, themed);
  EXPECT_EQ(own.background, QColor(Qt::blue));
  // The widget's 2-px padding beats the theme's 10, giving 40 + 4 = 44.
  EXPECT_EQ(own.bounds.width(), 40 + 4);
}

TEST(Chip, AStateColourWinsInTheStatesItNames) {
  TestHost host;
  // Green when selected, blue otherwise.
  const auto byState = WidgetStateProperty<Color>::byState({{WidgetState::selected, kGreen}}, kBlue);
  // Even unselected, the state colour's blue wins over the red backgroundColor.
  EXPECT_EQ(show(host, {.color = byState, .backgroundColor = kRed}).background, QColor(Qt::blue));
  EXPECT_EQ(show(host, {.selected = true, .showCheckmark = false, .color = byState}).background, QColor(Qt::green));
  // The same state colour given through the chip theme works as well.
  EXPECT_EQ(show(host, {.selected = true, .showCheckmark = false}, {.color = byState}).background, QColor(Qt::green));
}

}  // namespace
}  // namespace ui::material
