/*
 * Tests the iOS-style widgets by pumping trees into a TestHost and reading back what they
 * produced: the Cupertino theme derived from or overriding a material theme, CupertinoButton
 * sizing, pressed fading, alignment, focus ring and cursor, drags and taps on the sliding
 * segmented control, and the activity indicator's motion. Each test drives the host with pumps,
 * gestures, hovers or focus requests and then checks layout rects, widget props, rendered pixels
 * or what its callbacks recorded. The theme tests use a Builder probe that stores whatever
 * CupertinoTheme::of returns at its place in the tree on every build.
 */
#include "ui/cupertino/cupertino_activity_indicator.h"
#include "ui/cupertino/cupertino_button.h"
#include "ui/cupertino/cupertino_sliding_segmented_control.h"
#include "ui/cupertino/cupertino_theme.h"
#include "ui/material/theme/theme.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace ui::cupertino {
namespace {

using namespace std::chrono_literals;

TEST(CupertinoTheme, DerivedFromTheMaterialThemeUnlessOverridden) {
  // A green seed gives a scheme whose surface, onSurface and primary colours are the ones the
  // derived iOS theme must copy into bar background, nav title colour and primary colour.
  const material::ThemeData material = material::ThemeData::create({.colorSchemeSeed = Color(0xFF00FF00)});
  const CupertinoThemeData derived = CupertinoThemeData::fromMaterial(material);
  EXPECT_EQ(derived.barBackgroundColor, material.colorScheme.surface);
  EXPECT_EQ(derived.textTheme.navTitleTextStyle.color, material.colorScheme.onSurface);
  EXPECT_EQ(derived.primaryColor, material.colorScheme.primary);

  TestHost host;
  CupertinoThemeData seen;
  // The same probe widget is reused in both pumps, and each build overwrites seen, so every
  // expectation reads the theme from the latest tree.
  auto probe = make<Builder>({.builder = [&](BuildContext& context) -> WidgetRef {
    seen = CupertinoTheme::of(context);
    return make<ColoredBox>({});
  }});
  host.pumpWidget(make<material::Theme>({.data = std::make_shared<const material::ThemeData>(material), .child = probe}));
  EXPECT_EQ(seen, derived);
  // A copy of the material theme carrying cupertinoOverrideTheme; the override replaces the
  // derived data as a whole, so seen equals dark() exactly.
  material::ThemeData overridden = material;
  overridden.cupertinoOverrideTheme = std::make_shared<const CupertinoThemeData>(CupertinoThemeData::dark());
  host.pumpWidget(make<material::Theme>({.data = std::make_shared<const material::ThemeData>(overridden), .child = probe}));
  EXPECT_EQ(seen, CupertinoThemeData::dark());
}

TEST(CupertinoTheme, TheNearerOfTheIosStyleAndTheMaterialScopeDecides) {
  material::ThemeData green = material::ThemeData::create({.colorSchemeSeed = Color(0xFF00FF00)});
  green.cupertinoOverrideTheme = std::make_shared<const CupertinoThemeData>(CupertinoThemeData::dark());
  const auto greenRef = std::make_shared<const material::ThemeData>(green);
  CupertinoThemeData ios = CupertinoThemeData::light();
  // The red primary makes this data differ from both light() and dark(), so the checks can tell
  // which scope was used.
  ios.primaryColor = Color(0xFFFF0000);

  TestHost host;
  CupertinoThemeData seen;
  auto probe = make<Builder>({.builder = [&](BuildContext& context) -> WidgetRef {
    seen = CupertinoTheme::of(context);
    return make<ColoredBox>({});
  }});
  // An iOS-style scope inside a material one: its own data.
  host.pumpWidget(make<material::Theme>({.data = greenRef, .child = make<CupertinoTheme>({.data = ios, .child = probe})}));
  EXPECT_EQ(seen, ios);
  // A material scope inside an iOS-style one: the material theme's override.
  host.pumpWidget(make<CupertinoTheme>({.data = ios, .child = make<material::Theme>({.data = greenRef, .child = probe})}));
  EXPECT_EQ(seen, CupertinoThemeData::dark());
}

TEST(CupertinoButton, FadesWhilePressedAndSizesBySizeStyle) {
  TestHost host;
  int taps = 0;
  // Align at top left lets the button take its own size; every call builds a filled button around
  // a 10×10 child and counts presses in taps.
  auto button = [&](CupertinoButtonSize size) {
    return make<Align>({.alignment = Alignment::topLeft(),
                        .child = make<CupertinoButton>({.onPressed = [&] { ++taps; },
                                                        .variant = CupertinoButtonVariant::filled,
                                                        .sizeStyle = size,
                                                        .child = make<SizedBox>({.width = 10.0, .height = 10.0})})});
  };
  struct Case {
    CupertinoButtonSize size;
    Size want;
  };
  // Sizes for the 10×10 child; at large, (50 − 10) / 2 = 20 px on each side, at medium 12 and at
  // small 10, with heights 44, 32 and 28.
  const Case cases[] = {{CupertinoButtonSize::large, {50, 44}}, {CupertinoButtonSize::medium, {34, 32}},
                        {CupertinoButtonSize::small, {30, 28}}};
  for (const Case& c : cases) {
    host.pumpWidget(button(c.size));
    EXPECT_EQ(host.globalRect(Finder::byType<CupertinoButton>()).size(), c.want) << int(c.size);
  }
  // Reads the opacity the button asks its AnimatedOpacity for, not an animated value, so the
  // change shows on the very next pump.
  const auto opacity = [&] {
    return static_cast<const AnimatedOpacity&>(host.find(Finder::byType<AnimatedOpacity>()).widget()).props.opacity;
  };
  EXPECT_EQ(opacity(), 1.0);
  // The last button pumped is the small one, 30×28 at the top left, so (10, 10) is inside it.
  TestGesture press = host.startGesture({10, 10});
  host.pump();
  // The target opacity drops while the pointer is still down, before any release.
  EXPECT_EQ(opacity(), CupertinoButton::kPressedOpacity);
  press.up();
  host.pump();
  EXPECT_EQ(opacity(), 1.0);
  // The press counts once, on release.
  EXPECT_EQ(taps, 1);
}

TEST(CupertinoButton, AlignsItsChildShowsAFocusRingAndTakesACursor) {
  TestHost host{{200, 200}};
  FocusNode focus;
  const auto show = [&](std::optional<Color> focusColor) {
    // With zero padding and minSize 100, the button is 100×100, and bottomRight puts the 10×10
    // child at 100 − 10 = 90 on each axis.
    host.pumpWidget(make<Align>({
        .alignment = Alignment::topLeft(),
        .child = make<CupertinoButton>(
            {.onPressed = [] {},
             .padding = EdgeInsets{},
             .minSize = 100.0,
             .alignment = Alignment::bottomRight(),
             .focusColor = focusColor,
             .mouseCursor = MouseCursor(SystemMouseCursor::help),
             .focusNode = &focus,
             .child = make<SizedBox>({.width = 10.0, .height = 10.0, .key = ValueKey("child")})}),
    }));
  };
  show(Color(0xFFFF0000));
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("child"))).topLeft(), Offset(90, 90));
  // The hover point (50, 50) is inside the 100×100 button, so the host shows the help cursor
  // handed in.
  host.hoverAt({50, 50});
  host.pump();
  EXPECT_EQ(host.cursor(), SystemMouseCursor::help);

  // The ring is drawn only while focused, inside the button's edge.
  EXPECT_NE(host.pixelAt({1, 50}, host.render(Qt::white)), QColor(Qt::red));
  // (1, 50) lies 1 px inside the button's left edge, where the red ring appears only after focus;
  // the centre (50, 50) stays white.
  focus.requestFocus();
  host.pump();
  EXPECT_EQ(host.pixelAt({1, 50}, host.render(Qt::white)), QColor(Qt::red));
  EXPECT_EQ(host.pixelAt({50, 50}, host.render(Qt::white)), QColor(Qt::white));
}

TEST(CupertinoSlidingSegmentedControl, DraggingTheThumbChoosesWhereItIsReleased) {
  TestHost host{{400, 100}};
  std::vector<int> chosen;
  const auto show = [&](int group) {
    WidgetList children;
    for (int i = 0; i < 3; ++i) children.push_back(make<SizedBox>({.width = 60.0, .height = 20.0}));
    host.pumpWidget(make<Align>({
        .alignment = Alignment::topLeft(),
        .child = make<CupertinoSlidingSegmentedControl>(
            {.children = children, .groupValue = group, .onValueChanged = [&](int i) { chosen.push_back(i); }}),
    }));
  };
  // Three segments of 84 (60 and 12 on each side) inside 3 px of padding.
  show(0);
  // 3 × 84 segments plus 3 px of padding on each side: 252 + 6 = 258.
  ASSERT_EQ(host.globalRect(Finder::byType<CupertinoSlidingSegmentedControl>()).width(), 3 * 84 + 6);
  // Moves in 10 px steps with a 16 ms pump each, then lands exactly on toX; fromX and toX must
  // differ by a multiple of 10, or the loop never meets toX.
  const auto drag = [&](double fromX, double toX) {
    TestGesture g = host.startGesture({fromX, 15});
    for (double x = fromX; x != toX; x += (toX > fromX ? 10 : -10)) {
      g.moveTo({x, 16});
      host.pump(std::chrono::milliseconds(16));
    }
    g.moveTo({toX, 16});
    host.pump();
    g.up();
    host.pump();
  };
  // Segment 0 spans x 3–87, segment 1 87–171 and segment 2 171–255; x 40 is on the thumb at group
  // 0 and x 220 is in segment 2.
  drag(40, 220);  // from the thumb to the third segment
  EXPECT_EQ(chosen, std::vector<int>{2});
  // groupValue stays 0 because show is not called again, so the thumb is still on segment 0 and a
  // drag starting at x 130 in segment 1 chooses nothing.
  drag(130, 220);  // from a segment that is not the thumb: nothing
  EXPECT_EQ(chosen, std::vector<int>{2});
  // x 60 is still in segment 0, the current groupValue, so no callback runs.
  drag(40, 60);  // released over the chosen segment: no change
  EXPECT_EQ(chosen, std::vector<int>{2});
  // x 130 is in segment 1.
  host.tapAt({130, 15});
  host.pump();
  EXPECT_EQ(chosen, (std::vector<int>{2, 1})) << "a tap still chooses";
}

TEST(CupertinoActivityIndicator, TurnsWhileAnimatingAndStandsStillOtherwise) {
  TestHost host;
  host.pumpWidget(make<Align>({.alignment = Alignment::topLeft(), .child = make<CupertinoActivityIndicator>({})}));
  // With no size given, the indicator lays out at 20×20.
  EXPECT_EQ(host.globalRect(Finder::byType<CupertinoActivityIndicator>()).size(), Size(20, 20));
  host.pump(100ms);
  const QImage a = host.render(Qt::white);
  host.pump(250ms);
  // Two frames 250 ms apart differ while it animates; with animating false, the next pair is
  // identical.
  EXPECT_NE(a, host.render(Qt::white));
  host.pumpWidget(make<Align>({.alignment = Alignment::topLeft(),
                               .child = make<CupertinoActivityIndicator>({.animating = false})}));
  const QImage b = host.render(Qt::white);
  host.pump(250ms);
  EXPECT_EQ(b, host.render(Qt::white));
}

}  // namespace
}  // namespace ui::cupertino
