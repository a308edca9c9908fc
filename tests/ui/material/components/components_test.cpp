// Sizes and colours of the simpler components against material 3.
#include "ui/material/components/app_bar.h"
#include "ui/material/components/badge.h"
#include "ui/material/components/card.h"
#include "ui/material/components/circular_progress_indicator.h"
#include "ui/material/components/divider.h"
#include "ui/material/components/linear_progress_indicator.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/sized_box.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace ui::material {
namespace {

// Built once on first call and shared by every test. The android platform pins any
// platform-dependent theme choices, such as the app bar's title placement below.
const ThemeData& m3() {
  static const ThemeData theme = ThemeData::create({.platform = TargetPlatform::android});
  return theme;
}

// Pins the child to the top-left, so its global rect starts at (0,0) and sampled pixel coordinates
// are the child's own. The default argument copies the shared theme into a fresh shared_ptr.
WidgetRef themed(WidgetRef child, const ThemeData& theme = m3()) {
  return make<Theme>({.data = std::make_shared<const ThemeData>(theme),
                      .child = make<Align>({.alignment = Alignment::topLeft(), .child = child})});
}

// The static_cast requires the finder to match an element whose widget really is a W.
template <class W>
const W& widgetOf(TestHost& host, const Finder& finder) {
  return static_cast<const W&>(host.find(finder).widget());
}

TEST(Divider, TakesItsSpaceAndDrawsItsThicknessInTheMiddle) {
  TestHost host;
  // A 2-px line in the divider's 16-px space is centred on rows 7 and 8. So y=8 has the line
  // colour and y=6 is background. The 10-px indent leaves x=5 white.
  host.pumpWidget(themed(make<SizedBox>({.width = 100.0, .child = make<Divider>({.thickness = 2.0, .indent = 10.0})})));
  EXPECT_EQ(host.globalRect(Finder::byType<Divider>()).size(), Size(100, 16));
  const QImage image = host.render(Qt::white);
  const QColor line = m3().colorScheme.outlineVariant.toQColor();
  EXPECT_EQ(host.pixelAt({50, 8}, image), line);
  EXPECT_EQ(host.pixelAt({50, 6}, image), QColor(Qt::white));
  EXPECT_EQ(host.pixelAt({5, 8}, image), QColor(Qt::white)) << "indented";
  // The vertical divider's width is its space (20) and its height is the box's 50. Its 2-px line
  // straddles x=10, which is where the red is sampled.
  host.pumpWidget(themed(make<SizedBox>({.height = 50.0, .child = make<VerticalDivider>({.space = 20.0, .thickness = 2.0,
                                                                                          .color = Color(0xFFFF0000)})})));
  EXPECT_EQ(host.globalRect(Finder::byType<VerticalDivider>()).size(), Size(20, 50));
  EXPECT_EQ(host.pixelAt({10, 25}, host.render(Qt::white)), QColor(Qt::red));
}

TEST(Card, VariantsPickTheirSurfaceElevationAndOutline) {
  const ColorScheme& cs = m3().colorScheme;
  struct Case {
    CardVariant variant;
    Color color;
    double elevation;
    bool outlined;
  };
  // The expected surface colour, elevation and border for each variant; only the outlined one has
  // a side.
  const Case cases[] = {
      {CardVariant::elevated, cs.surfaceContainerLow, 1, false},
      {CardVariant::filled, cs.surfaceContainerHighest, 0, false},
      {CardVariant::outlined, cs.surface, 0, true},
  };
  TestHost host;
  for (const Case& c : cases) {
    // The same host is reused; each pumpWidget replaces the previous card, so only one Material is
    // found.
    host.pumpWidget(themed(make<Card>({.variant = c.variant, .child = make<SizedBox>({.width = 80.0, .height = 40.0})})));
    const Material& m = widgetOf<Material>(host, Finder::byType<Material>());
    EXPECT_EQ(m.props.color, c.color) << int(c.variant);
    EXPECT_EQ(m.props.elevation, c.elevation) << int(c.variant);
    // The radius is resolved with a direction because the shape's radius may be directional; every
    // variant expects a circular radius of 12.
    EXPECT_EQ(m.props.shape->borderRadius.resolve(TextDirection::ltr), BorderRadius::circular(12));
    EXPECT_EQ(!m.props.shape->side.isNone(), c.outlined) << int(c.variant);
    // 4 px of margin round the card.
    EXPECT_EQ(host.globalRect(Finder::byType<Card>()).size(), Size(88, 48));
  }
}

TEST(ProgressIndicators, DeterminateBarsLeaveAGapBeforeTheTrackAndEndInAStopDot) {
  // Empty overrides give the theme defaults that the next three lines check.
  const ProgressIndicatorStyle style = resolveLinearProgressStyle(m3(), {});
  EXPECT_EQ(style.color, m3().colorScheme.primary);
  EXPECT_EQ(style.trackColor, m3().colorScheme.secondaryContainer);
  EXPECT_EQ(style.minHeight, 4);
  QImage image(200, 4, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    // The painter lives in its own scope so that it finishes before any pixels are read.
    QPainter p(&image);
    paintLinearProgress(p, {200, 4}, style, 0.5, 0, TextDirection::ltr);
  }
  // At value 0.5 the indicator fills x below 100: x=50 is inside it, x=101 falls in the gap just
  // after it, x=150 is on the track, and x=198 is under the stop dot at the far end.
  EXPECT_EQ(Color::fromQColor(image.pixelColor(50, 2)), style.color);
  EXPECT_EQ(image.pixelColor(101, 2), QColor(Qt::white)) << "the gap";
  EXPECT_EQ(Color::fromQColor(image.pixelColor(150, 2)), style.trackColor);
  EXPECT_EQ(Color::fromQColor(image.pixelColor(198, 2)), style.color) << "stop indicator";
  // The 2023 look: no gap, no stop dot.
  const ProgressIndicatorStyle old = resolveLinearProgressStyle(m3(), {.year2023 = true});
  image.fill(Qt::white);
  {
    QPainter p(&image);
    paintLinearProgress(p, {200, 4}, old, 0.5, 0, TextDirection::ltr);
  }
  // Without the gap, the pixel just past the indicator is already track, and the far end is track
  // too because there is no dot.
  EXPECT_EQ(Color::fromQColor(image.pixelColor(101, 2)), old.trackColor);
  EXPECT_EQ(Color::fromQColor(image.pixelColor(198, 2)), old.trackColor);
}

TEST(ProgressIndicators, SizesAndIndeterminateAnimation) {
  TestHost host;
  host.pumpWidget(themed(make<CircularProgressIndicator>({.value = 0.25})));
  // A circular indicator with nothing around it takes a 40 by 40 square.
  EXPECT_EQ(host.globalRect(Finder::byType<CircularProgressIndicator>()).size(), Size(40, 40));
  host.pumpWidget(themed(make<SizedBox>({.width = 100.0, .child = make<LinearProgressIndicator>({})})));
  // A linear indicator takes the width it is given and its 4-px minimum height.
  EXPECT_EQ(host.globalRect(Finder::byType<LinearProgressIndicator>()).size(), Size(100, 4));
  // An unknown amount keeps animating: frames keep coming.
  host.pump(std::chrono::milliseconds(500));
  const QImage a = host.render(Qt::white);
  host.pump(std::chrono::milliseconds(300));
  // Two renders 300 ms apart must differ, which shows that frames keep being scheduled for a
  // value-less indicator.
  EXPECT_NE(a, host.render(Qt::white));
  // A determinate one is still.
  host.pumpWidget(themed(make<SizedBox>({.width = 100.0, .child = make<LinearProgressIndicator>({.value = 0.3})})));
  const QImage b = host.render(Qt::white);
  host.pump(std::chrono::milliseconds(300));
  // With a value the picture must not change, so no animation runs.
  EXPECT_EQ(b, host.render(Qt::white));
}

TEST(Badge, SmallDotOrLabelledPillOnTheTopEndCorner) {
  TestHost host;
  host.pumpWidget(themed(make<Badge>({.child = make<SizedBox>({.width = 24.0, .height = 24.0})})));
  // The badge's own box is found by its ConstrainedBox widget. The dynamic_cast also matches any
  // subclass, so the test relies on there being only one such box.
  const Rect dot = host.globalRect(Finder::byPredicate("badge box", [](const Element& e) {
    return dynamic_cast<const ConstrainedBox*>(&e.widget()) != nullptr;
  }));
  EXPECT_EQ(dot.size(), Size(6, 6));
  // A 6-px dot centred 4 px in from the child's right edge and 4 px down: (24-4, 4).
  EXPECT_EQ(dot.center(), Offset(20, 4));
  const QImage image = host.render(Qt::white);
  EXPECT_EQ(Color::fromQColor(host.pixelAt({20, 4}, image)), m3().colorScheme.error);
  host.pumpWidget(themed(make<Badge>({.text = "9", .child = make<SizedBox>({.width = 24.0, .height = 24.0})})));
  const Rect pill = host.globalRect(Finder::byPredicate("badge box", [](const Element& e) {
    return dynamic_cast<const ConstrainedBox*>(&e.widget()) != nullptr;
  }));
  // With a label the dot becomes a pill, 16 high and at least as wide, growing with the text.
  EXPECT_EQ(pill.height(), 16);
  EXPECT_GE(pill.width(), 16);
  host.pumpWidget(themed(make<Badge>({.text = "9", .isLabelVisible = false, .child = make<SizedBox>({.width = 24.0})})));
  // A hidden label removes the badge box entirely rather than painting it invisibly.
  EXPECT_FALSE(host.exists(Finder::byType<ConstrainedBox>()));
}

TEST(AppBar, ToolbarHeightColoursAndTitlePlacement) {
  TestHost host({400, 300});
  // centerTitle left empty defers to the theme's default, which puts the title at the start on
  // android.
  auto bar = [](std::optional<bool> center) {
    return make<SizedBox>({.width = 400.0,
                           .child = make<AppBar>({.leading = make<SizedBox>({.width = 24.0, .height = 24.0}),
                                                  .title = make<SizedBox>({.width = 100.0, .height = 20.0,
                                                                           .key = Key(ValueKey(std::string("title")))}),
                                                  .actions = {make<SizedBox>({.width = 48.0, .height = 48.0})},
                                                  .centerTitle = center})});
  };
  host.pumpWidget(themed(bar(std::nullopt)));
  // The bar takes its 400-px width and the 64-px default toolbar height.
  EXPECT_EQ(host.globalRect(Finder::byType<AppBar>()).size(), Size(400, 64));
  const Material& m = widgetOf<Material>(host, Finder::byType<Material>());
  EXPECT_EQ(m.props.color, m3().colorScheme.surface);
  EXPECT_EQ(m.props.elevation, 0);
  // The title starts after the 56-px leading slot and 16 px of spacing.
  EXPECT_EQ(host.globalRect(Finder::byKey(Key(ValueKey(std::string("title"))))).left, 72);
  host.pumpWidget(themed(bar(true)));
  // A centred 100-px title in a 400-px bar starts at (400-100)/2 = 150.
  EXPECT_EQ(host.globalRect(Finder::byKey(Key(ValueKey(std::string("title"))))).left, 150);
  // Scrolled under: the container colour and 3 dp.
  host.pumpWidget(themed(make<SizedBox>({.width = 400.0, .child = make<AppBar>({.scrolledUnder = true})})));
  EXPECT_EQ(widgetOf<Material>(host, Finder::byType<Material>()).props.color, m3().colorScheme.surfaceContainer);
  EXPECT_EQ(widgetOf<Material>(host, Finder::byType<Material>()).props.elevation, 3);
}

}  // namespace
}  // namespace ui::material
