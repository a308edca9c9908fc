// Material buttons against the material 3 values: sizes, paddings, shapes,
// colours and elevation per state, and the merge order of styles.
#include "ui/material/buttons/button_defaults.h"
#include "ui/material/buttons/elevated_button.h"
#include "ui/material/buttons/filled_button.h"
#include "ui/material/buttons/filled_tonal_button.h"
#include "ui/material/buttons/floating_action_button.h"
#include "ui/material/buttons/icon_button.h"
#include "ui/material/buttons/outlined_button.h"
#include "ui/material/buttons/text_button.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using namespace std::chrono_literals;
using S = WidgetState;

// The function-local static is built on first use and shared by every test; tests that need
// changes copy it rather than edit it.
const ThemeData& m3() {
  static const ThemeData theme = ThemeData::create({.platform = TargetPlatform::android});
  return theme;
}

// Top-left alignment lets the button take its own size at the origin instead of being stretched to
// the host, so measured sizes and points such as (20, 24) refer to the button.
WidgetRef themed(WidgetRef child, const ThemeData& theme = m3()) {
  return make<Theme>({.data = std::make_shared<const ThemeData>(theme),
                      .child = make<Align>({.alignment = Alignment::topLeft(), .child = child})});
}

// The cast is unchecked: the finder must match a widget that really is a W.
template <class W>
const W& widgetOf(TestHost& host, const Finder& finder) {
  return static_cast<const W&>(host.find(finder).widget());
}

// A box of fixed 20-px height standing in for a label, so across the size cases only its width
// varies.
WidgetRef label(double width) { return make<SizedBox>({.width = width, .height = 20}); }

// Hovering raises the elevated button from 1 to 3, but adding pressed brings it back to 1, so
// pressed wins over hovered. Disabled wins over hovered: disabled colours and no elevation.
TEST(ButtonDefaults, Material3ColoursAndElevationPerState) {
  const ColorScheme& cs = m3().colorScheme;
  struct Case {
    ButtonKind kind;
    WidgetStates states;
    Color background, foreground;
    double elevation;
  };
  const Case cases[] = {
      {ButtonKind::elevated, {}, cs.surfaceContainerLow, cs.primary, 1},
      {ButtonKind::elevated, {S::hovered}, cs.surfaceContainerLow, cs.primary, 3},
      {ButtonKind::elevated, {S::hovered, S::pressed}, cs.surfaceContainerLow, cs.primary, 1},
      {ButtonKind::elevated, {S::disabled, S::hovered}, cs.onSurface.withOpacity(0.12), cs.onSurface.withOpacity(0.38), 0},
      {ButtonKind::filled, {}, cs.primary, cs.onPrimary, 0},
      {ButtonKind::filled, {S::hovered}, cs.primary, cs.onPrimary, 1},
      {ButtonKind::filledTonal, {}, cs.secondaryContainer, cs.onSecondaryContainer, 0},
      {ButtonKind::outlined, {}, Color::transparent(), cs.primary, 0},
      {ButtonKind::text, {S::pressed}, Color::transparent(), cs.primary, 0},
      {ButtonKind::text, {S::disabled}, Color::transparent(), cs.onSurface.withOpacity(0.38), 0},
  };
  for (const Case& c : cases) {
    // Defaults straight from the theme, with no widget or theme style merged in.
    const ButtonStyle s = defaultButtonStyle(c.kind, m3());
    // The kind is printed as an int, so a failure names the case.
    EXPECT_EQ(s.backgroundColor.resolve(c.states), c.background) << int(c.kind);
    EXPECT_EQ(s.foregroundColor.resolve(c.states), c.foreground) << int(c.kind);
    EXPECT_EQ(s.elevation.resolve(c.states), c.elevation) << int(c.kind);
  }
  // State layers of the foreground: 10 % pressed, 8 % hovered, 10 % focused.
  const ButtonStyle filled = defaultButtonStyle(ButtonKind::filled, m3());
  EXPECT_EQ(filled.overlayColor.resolve({S::pressed}), cs.onPrimary.withOpacity(0.1));
  EXPECT_EQ(filled.overlayColor.resolve({S::hovered}), cs.onPrimary.withOpacity(0.08));
  EXPECT_EQ(filled.overlayColor.resolve({S::focused}), cs.onPrimary.withOpacity(0.1));
  // With no state set there is no overlay at all, not even a transparent one.
  EXPECT_EQ(filled.overlayColor.resolve({}), std::nullopt);
  // The outline follows focus and disabling.
  const ButtonStyle outlined = defaultButtonStyle(ButtonKind::outlined, m3());
  EXPECT_EQ(outlined.side.resolve({})->color, cs.outline);
  EXPECT_EQ(outlined.side.resolve({S::focused})->color, cs.primary);
  // Disabled takes precedence over focused for the outline colour.
  EXPECT_EQ(outlined.side.resolve({S::disabled, S::focused})->color, cs.onSurface.withOpacity(0.12));
}

// The theme sets background and foreground; the widget sets only foreground. So the foreground
// comes from the widget, the background from the theme, and the shape from the defaults.
TEST(ButtonStyle, WidgetStyleWinsOverThemeOverDefaultsFieldByField) {
  ThemeData theme = m3();
  theme.filledButtonTheme.style = ButtonStyle{.backgroundColor = WidgetStateProperty<Color>::all(Color(0xFF00FF00)),
                                              .foregroundColor = WidgetStateProperty<Color>::all(Color(0xFF0000FF))};
  TestHost host;
  host.pumpWidget(themed(make<FilledButton>({
                             .onPressed = [] {},
                             .style = {.foregroundColor = WidgetStateProperty<Color>::all(Color(0xFFFF0000))},
                             .child = label(40),
                         }),
                         theme));
  // The merged style is rebuilt by hand in the same order, widget then theme then defaults. Each
  // merge keeps the fields already set and fills only the unset ones from its argument.
  const ButtonStyle merged =
      ButtonStyle{.foregroundColor = WidgetStateProperty<Color>::all(Color(0xFFFF0000))}
          .merge(*theme.filledButtonTheme.style)
          .merge(defaultButtonStyle(ButtonKind::filled, theme));
  EXPECT_EQ(merged.foregroundColor.resolve({}), Color(0xFFFF0000));
  EXPECT_EQ(merged.backgroundColor.resolve({}), Color(0xFF00FF00));
  EXPECT_EQ(merged.shape.resolve({}), ShapeBorder::stadium());
  // On pixels: the theme's background fills the button.
  EXPECT_EQ(host.pixelAt({5, 20}, host.render()), QColor(0, 255, 0));
}

// Widths trace as padding plus label plus padding: elevated 24 + 40 + 24 = 88; a 4-px label gives
// 52, raised to the 64 minimum; outlined gives 108; text 12 + 60 + 12 = 84; with an icon 16 + 18 +
// 8 + 40 + 24 = 106. A 20-px label leaves the 40 minimum height.
TEST(MaterialButtons, SizesAndPaddingFollowMaterial3) {
  struct Case {
    const char* name;
    WidgetRef button;
    Size size;
  };
  auto cases = std::vector<Case>{
      // 24 px either side of the label, at least 64 x 40.
      {"elevated", make<ElevatedButton>({.onPressed = [] {}, .child = label(40)}), {88, 40}},
      {"narrow label keeps the minimum width", make<FilledButton>({.onPressed = [] {}, .child = label(4)}), {64, 40}},
      {"outlined", make<OutlinedButton>({.onPressed = [] {}, .child = label(60)}), {108, 40}},
      // Text buttons: 12 px either side.
      {"text", make<TextButton>({.onPressed = [] {}, .child = label(60)}), {84, 40}},
      // With an icon: 16 before, 24 after, 8 between icon and label.
      {"with icon", make<FilledTonalButton>({.onPressed = [] {}, .icon = make<SizedBox>({.width = 18.0, .height = 18.0}),
                                             .child = label(40)}),
       {106, 40}},
  };
  // One host is reused, and each pump replaces the previous button.
  TestHost host;
  for (const Case& c : cases) {
    host.pumpWidget(themed(c.button));
    // The Material is measured instead of the button, because the button can sit inside a larger
    // tap target, as the next test shows.
    EXPECT_EQ(host.globalRect(Finder::byType<Material>()).size(), c.size) << c.name;
  }
}

// On Windows the minimum height drops from 40 to 32. On Android the Material stays 88 × 40, while
// the button widget grows to 88 × 48, giving a 48-px tap target.
TEST(MaterialButtons, DensityAndTapTargetMoveTheSizes) {
  TestHost host;
  // Compact density (desktop): 8 px smaller minimum height.
  host.pumpWidget(themed(make<ElevatedButton>({.onPressed = [] {}, .child = label(40)}),
                         ThemeData::create({.platform = TargetPlatform::windows})));
  EXPECT_EQ(host.globalRect(Finder::byType<Material>()).size(), Size(88, 32));
  // A padded tap target on a touch platform: a 48-px area around a 40-px button.
  host.pumpWidget(themed(make<ElevatedButton>({.onPressed = [] {}, .child = label(40)}),
                         ThemeData::create({.platform = TargetPlatform::android})));
  EXPECT_EQ(host.globalRect(Finder::byType<Material>()).size(), Size(88, 40));
  EXPECT_EQ(host.globalRect(Finder::byType<ElevatedButton>()).size(), Size(88, 48));
}

// The elevation is read from the Material's props, which change only after a pump. The point (20,
// 24) falls inside the button.
TEST(MaterialButtons, HoverRaisesTheElevatedButtonAndPressTapsIt) {
  TestHost host;
  int taps = 0;
  host.pumpWidget(themed(make<ElevatedButton>({.onPressed = [&] { ++taps; }, .child = label(40)})));
  const auto elevation = [&] { return widgetOf<Material>(host, Finder::byType<Material>()).props.elevation; };
  EXPECT_EQ(elevation(), 1);
  host.hoverAt({20, 24});
  host.pump();
  EXPECT_EQ(elevation(), 3);
  host.tapAt({20, 24});
  host.pump();
  EXPECT_EQ(taps, 1);
  // Disabled: no elevation, no taps.
  host.pumpWidget(themed(make<ElevatedButton>({.child = label(40)})));
  // With no onPressed the button is disabled, and its elevation drops to 0.
  EXPECT_EQ(elevation(), 0);
}

// Six text buttons share one Material row. Hovering the first must repaint one boundary, with the
// damage no wider than 88 px, not the whole row.
TEST(MaterialButtons, HoverRepaintsOnlyTheHoveredButton) {
  TestHost host({800, 200});
  WidgetList buttons;
  for (int i = 0; i < 6; ++i) buttons.push_back(make<TextButton>({.onPressed = [] {}, .child = label(40)}));
  host.pumpWidget(themed(make<Material>({.child = make<Row>({.children = std::move(buttons)})})));
  host.pump();
  host.hoverAt({20, 24});
  // A 16-ms pump gives the hover a frame in which to paint, and that frame is the one inspected.
  host.pump(std::chrono::milliseconds(16));
  EXPECT_EQ(host.lastFrame().boundariesRepainted, 1);
  EXPECT_LE(host.lastFrame().damage.width(), 88);
}

TEST(IconButtons, VariantsAndToggles) {
  const ColorScheme& cs = m3().colorScheme;
  TestHost host;
  // A selected value of nullopt makes a plain button; true or false makes a toggle.
  auto button = [](IconButtonVariant v, std::optional<bool> selected) {
    return make<IconButton>({.icon = make<SizedBox>({.width = 24.0, .height = 24.0}),
                             .isSelected = selected,
                             .onPressed = [] {},
                             .variant = v});
  };
  struct Case {
    IconButtonVariant variant;
    std::optional<bool> selected;
    Color background;
  };
  // Whether the button is a toggle changes its colour: a plain filled button is primary, but an
  // unselected filled toggle is surfaceContainerHighest.
  const Case cases[] = {
      {IconButtonVariant::standard, {}, Color::transparent()},
      {IconButtonVariant::filled, {}, cs.primary},
      {IconButtonVariant::filled, false, cs.surfaceContainerHighest},
      {IconButtonVariant::filledTonal, {}, cs.secondaryContainer},
      {IconButtonVariant::outlined, true, cs.inverseSurface},
      {IconButtonVariant::outlined, false, Color::transparent()},
  };
  for (const Case& c : cases) {
    host.pumpWidget(themed(button(c.variant, c.selected)));
    const Material& m = widgetOf<Material>(host, Finder::byType<Material>());
    EXPECT_EQ(m.props.color, c.background) << int(c.variant);
    // 40 x 40: 24 px icon and 8 px padding.
    EXPECT_EQ(host.globalRect(Finder::byType<Material>()).size(), Size(40, 40)) << int(c.variant);
  }
  // An unselected outlined button has its outline; a selected one none.
  host.pumpWidget(themed(button(IconButtonVariant::outlined, false)));
  // The shape is dereferenced without a check, so the outlined variant must set one.
  EXPECT_EQ(widgetOf<Material>(host, Finder::byType<Material>()).props.shape->side.color, cs.outline);
  host.pumpWidget(themed(button(IconButtonVariant::outlined, true)));
  EXPECT_TRUE(widgetOf<Material>(host, Finder::byType<Material>()).props.shape->side.isNone());
}

// Each size has its own square and corner radius; all share the primary-container colour and an
// elevation of 6.
TEST(FloatingActionButton, SizesShapesAndColoursPerKind) {
  const ColorScheme& cs = m3().colorScheme;
  struct Case {
    FloatingActionButtonSize size;
    Size want;
    double radius;
  };
  const Case cases[] = {
      {FloatingActionButtonSize::regular, {56, 56}, 16},
      {FloatingActionButtonSize::small, {40, 40}, 12},
      {FloatingActionButtonSize::large, {96, 96}, 28},
  };
  TestHost host;
  for (const Case& c : cases) {
    host.pumpWidget(themed(make<FloatingActionButton>(
        {.child = make<SizedBox>({.width = 24.0, .height = 24.0}), .onPressed = [] {}, .size = c.size})));
    EXPECT_EQ(host.globalRect(Finder::byType<Material>()).size(), c.want) << int(c.size);
    const Material& m = widgetOf<Material>(host, Finder::byType<Material>());
    EXPECT_EQ(m.props.shape, ShapeBorder::roundedRectangle(BorderRadius::circular(c.radius))) << int(c.size);
    EXPECT_EQ(m.props.color, cs.primaryContainer);
    EXPECT_EQ(m.props.elevation, 6);
  }
  // Extended: 56 high, 16 before the icon, 8 between, 20 after the label.
  host.pumpWidget(themed(make<FloatingActionButton>({.child = make<SizedBox>({.width = 24.0, .height = 24.0}),
                                                     .label = label(50),
                                                     .onPressed = [] {},
                                                     .size = FloatingActionButtonSize::extended})));
  // Width traces as 16 + 24 icon + 8 + 50 label + 20 = 118, at 56 high.
  EXPECT_EQ(host.globalRect(Finder::byType<Material>()).size(), Size(118, 56));
}

}  // namespace
}  // namespace ui::material
