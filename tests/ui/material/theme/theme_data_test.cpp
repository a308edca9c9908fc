/*
 * Tests how ThemeData builds its defaults, blends between themes, merges sub-themes and holds
 * extensions, and how Theme and AnimatedTheme hand a theme to the widgets below. ThemeData::create
 * picks the colour scheme, type scale, font and platform defaults from its options. lerp blends
 * colours, numbers and per-state properties, and switches values that cannot blend at the halfway
 * point. The probe Builder records the primary colour it reads from the nearest theme, so the
 * widget tests can check what a subtree sees.
 */
#include "ui/material/theme/animated_theme.h"
#include "ui/material/theme/system_overlay_style.h"
#include "ui/material/theme/theme.h"
#include "ui/material/theme/theme_data.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/effects/colored_box.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

TEST(ThemeData, Material3AndMaterial2DefaultsDiffer) {
  // create() with no options gives Material 3; useMaterial3 = false selects the older defaults.
  const ThemeData m3 = ThemeData::create();
  const ThemeData m2 = ThemeData::create({.useMaterial3 = false});
  EXPECT_TRUE(m3.useMaterial3);
  EXPECT_FALSE(m2.useMaterial3);
  EXPECT_EQ(m3.colorScheme, ColorScheme::light());
  EXPECT_EQ(m2.colorScheme.primary, Color(0xFF6200EE));
  // The 2021 and 2018 type scales.
  EXPECT_EQ(m3.textTheme.displayLarge.fontSize, 57);
  EXPECT_EQ(m2.textTheme.displayLarge.fontSize, 96);
  EXPECT_EQ(m3.textTheme.labelLarge.fontWeight, 500);
  EXPECT_EQ(m3.textTheme.bodyMedium.fontFamily, "Roboto");
  // Line height is stored relative to font size: times 16 it must give 24, a factor of 1.5.
  EXPECT_DOUBLE_EQ(*m3.textTheme.bodyLarge.height * 16, 24);
  EXPECT_EQ(m3.textTheme.titleLarge.color, m3.colorScheme.onSurface);
  EXPECT_EQ(m3.primaryTextTheme.titleLarge.color, m3.colorScheme.onPrimary);
  EXPECT_EQ(m3.scaffoldBackgroundColor, m3.colorScheme.surface);
  EXPECT_EQ(m3.dividerColor, m3.colorScheme.outlineVariant);
  EXPECT_EQ(m3.shadowColor, m3.colorScheme.shadow);
}

TEST(ThemeData, OptionsChooseSchemeFontAndPlatformDefaults) {
  // With a seed and no explicit scheme, the scheme comes from fromSeed at the requested
  // brightness.
  const ThemeData seeded = ThemeData::create({.brightness = Brightness::dark, .colorSchemeSeed = Color(0xFF00FF00)});
  EXPECT_EQ(seeded.colorScheme, ColorScheme::fromSeed(Color(0xFF00FF00), Brightness::dark));
  EXPECT_EQ(seeded.brightness(), Brightness::dark);
  // An explicit scheme wins over the seed.
  const ThemeData given = ThemeData::create({.colorSchemeSeed = Color(0xFF00FF00), .colorScheme = ColorScheme::dark()});
  EXPECT_EQ(given.colorScheme, ColorScheme::dark());
  const ThemeData serif = ThemeData::create({.fontFamily = "Noto Serif"});
  EXPECT_EQ(serif.textTheme.headlineSmall.fontFamily, "Noto Serif");
  struct Case {
    TargetPlatform platform;
    VisualDensity density;
    MaterialTapTargetSize tapTarget;
    PageTransitionKind transition;
  };
  // Windows gets compact density, shrink-wrapped tap targets and zoom transitions; Android and iOS
  // keep standard density and padded targets, each with its own transition.
  const Case cases[] = {
      {TargetPlatform::windows, VisualDensity::compact(), MaterialTapTargetSize::shrinkWrap, PageTransitionKind::zoom},
      {TargetPlatform::android, VisualDensity::standard(), MaterialTapTargetSize::padded,
       PageTransitionKind::fadeUpwards},
      {TargetPlatform::iOS, VisualDensity::standard(), MaterialTapTargetSize::padded, PageTransitionKind::cupertino},
  };
  for (const Case& c : cases) {
    const ThemeData t = ThemeData::create({.platform = c.platform});
    EXPECT_EQ(t.visualDensity, c.density) << int(c.platform);
    EXPECT_EQ(t.materialTapTargetSize, c.tapTarget) << int(c.platform);
    EXPECT_EQ(t.pageTransitionsTheme.transitionFor(c.platform), c.transition) << int(c.platform);
  }
  // with() replaces the transition for one platform only, so linux keeps its zoom default.
  const PageTransitionsTheme none = PageTransitionsTheme{}.with(TargetPlatform::windows, PageTransitionKind::none);
  EXPECT_EQ(none.transitionFor(TargetPlatform::windows), PageTransitionKind::none);
  EXPECT_EQ(none.transitionFor(TargetPlatform::linux), PageTransitionKind::zoom);
  // "fadeforwards" in lower case still names fadeForwards, while an unknown name such as "slide"
  // gives nothing.
  EXPECT_EQ(pageTransitionFromName("fadeforwards"), PageTransitionKind::fadeForwards);
  EXPECT_FALSE(pageTransitionFromName("slide"));
}

TEST(ThemeData, LerpBlendsColoursTypeAndSubThemes) {
  ThemeData a = ThemeData::light();
  ThemeData b = ThemeData::dark();
  // Elevations 0 and 10 make the blend easy to check: the midpoint is 5.
  a.cardTheme.elevation = 0;
  b.cardTheme.elevation = 10;
  b.cardTheme.margin = EdgeInsets::all(8);  // set on one side only
  a.tooltipTheme.triggerMode = TooltipTriggerMode::tap;
  b.tooltipTheme.triggerMode = TooltipTriggerMode::manual;
  a.useMaterial3 = true;
  b.useMaterial3 = false;
  const ThemeData mid = ThemeData::lerp(a, b, 0.5);
  EXPECT_EQ(mid.colorScheme.primary, Color::lerp(a.colorScheme.primary, b.colorScheme.primary, 0.5));
  EXPECT_EQ(mid.canvasColor, Color::lerp(a.canvasColor, b.canvasColor, 0.5));
  EXPECT_EQ(mid.cardTheme.elevation, 5);
  EXPECT_EQ(mid.textTheme.bodyMedium.color, Color::lerp(*a.textTheme.bodyMedium.color, *b.textTheme.bodyMedium.color, 0.5));
  // At t = 0.25, values that cannot blend or are set on one side only take a's value: no margin,
  // the tap trigger and Material 3.
  const ThemeData early = ThemeData::lerp(a, b, 0.25);
  EXPECT_FALSE(early.cardTheme.margin);
  EXPECT_EQ(early.tooltipTheme.triggerMode, TooltipTriggerMode::tap);
  EXPECT_TRUE(early.useMaterial3);
  // At t = 0.75 the same fields take b's values instead.
  const ThemeData late = ThemeData::lerp(a, b, 0.75);
  EXPECT_EQ(late.cardTheme.margin, EdgeInsets::all(8));
  EXPECT_EQ(late.tooltipTheme.triggerMode, TooltipTriggerMode::manual);
  EXPECT_FALSE(late.useMaterial3);
  // The ends of the blend reproduce the inputs exactly.
  EXPECT_EQ(ThemeData::lerp(a, b, 0), a);
  EXPECT_EQ(ThemeData::lerp(a, b, 1), b);
}

TEST(ThemeData, StateDependentThemeFieldsBlendPerState) {
  ThemeData a = ThemeData::light(), b = ThemeData::light();
  // a picks its fill by state with a white default, while b is one constant blue.
  a.checkboxTheme.fillColor = WidgetStateProperty<Color>::byState({{WidgetState::selected, Color(0xFF000000)}},
                                                                  Color(0xFFFFFFFF));
  b.checkboxTheme.fillColor = WidgetStateProperty<Color>::all(Color(0xFF0000FF));
  const ThemeData mid = ThemeData::lerp(a, b, 0.5);
  // Each state is resolved on both sides and the results blended: selected mixes black with blue,
  // and the empty set mixes white with blue.
  EXPECT_EQ(mid.checkboxTheme.fillColor.resolve({WidgetState::selected}),
            Color::lerp(Color(0xFF000000), Color(0xFF0000FF), 0.5));
  EXPECT_EQ(mid.checkboxTheme.fillColor.resolve({}), Color::lerp(Color(0xFFFFFFFF), Color(0xFF0000FF), 0.5));
}

// A test extension whose lerp and equality the tests below check through ThemeData::lerp and theme
// comparison.
struct Brand final : ThemeExtensionOf<Brand> {
  explicit Brand(Color c) : accent(c) {}
  Color accent;
  static Brand lerp(const Brand& a, const Brand& b, double t) { return Brand(Color::lerp(a.accent, b.accent, t)); }
  friend bool operator==(const Brand& a, const Brand& b) { return a.accent == b.accent; }
};

TEST(ThemeData, ExtensionsAreFoundByTypeAndBlend) {
  const ThemeData plain = ThemeData::light();
  // A theme that holds no Brand returns nullptr for it.
  EXPECT_EQ(plain.extension<Brand>(), nullptr);
  const ThemeData a = plain.withExtension(std::make_shared<const Brand>(Color(0xFF000000)));
  const ThemeData b = plain.withExtension(std::make_shared<const Brand>(Color(0xFFFFFFFF)))
                          .withExtension(std::make_shared<const SystemOverlayStyle>());
  ASSERT_NE(a.extension<Brand>(), nullptr);
  EXPECT_EQ(ThemeData::lerp(a, b, 0.5).extension<Brand>()->accent, Color::lerp(Color(0xFF000000), Color(0xFFFFFFFF), 0.5));
  // SystemOverlayStyle exists only in b, so the blend has it only once t passes 0.5: absent at
  // 0.4, present at 0.6.
  EXPECT_EQ(ThemeData::lerp(a, b, 0.4).extension<SystemOverlayStyle>(), nullptr);
  EXPECT_NE(ThemeData::lerp(a, b, 0.6).extension<SystemOverlayStyle>(), nullptr);
  // Equal extensions in different objects leave themes equal.
  EXPECT_EQ(a, plain.withExtension(std::make_shared<const Brand>(Color(0xFF000000))));
  EXPECT_NE(a, b);
}

TEST(ThemeData, SubThemeMergeFillsOnlyUnsetFields) {
  const CardThemeData widget = {.elevation = 3};
  const CardThemeData theme = {.color = Color(0xFF123456), .elevation = 1, .margin = EdgeInsets::all(4)};
  // merge keeps fields the widget sets and takes unset ones from the theme; shape is unset in both
  // and stays unset.
  const CardThemeData merged = widget.merge(theme);
  EXPECT_EQ(merged.elevation, 3);
  EXPECT_EQ(merged.color, Color(0xFF123456));
  EXPECT_EQ(merged.margin, EdgeInsets::all(4));
  EXPECT_FALSE(merged.shape);
}

// Reads the theme where it is built.
WidgetRef probe(Color* seen) {
  // The Builder also paints the colour it reads, so the theme is read during build.
  return make<Builder>({.builder = [seen](BuildContext& context) -> WidgetRef {
    *seen = Theme::of(context).colorScheme.primary;
    return make<ColoredBox>({.color = Theme::of(context).colorScheme.primary});
  }});
}

TEST(Theme, ScopeProvidesTheThemeAndFallsBackToLight) {
  TestHost host;
  Color seen;
  host.pumpWidget(probe(&seen));
  // With no Theme above, Theme::of gives the light theme.
  EXPECT_EQ(seen, ColorScheme::light().primary);
  const auto dark = std::make_shared<const ThemeData>(ThemeData::dark());
  host.pumpWidget(make<Theme>({.data = dark, .child = probe(&seen)}));
  EXPECT_EQ(seen, ColorScheme::dark().primary);
}

TEST(AnimatedTheme, BlendsToANewThemeOverTwoHundredMilliseconds) {
  TestHost host;
  Color seen;
  const auto light = std::make_shared<const ThemeData>(ThemeData::light());
  const auto dark = std::make_shared<const ThemeData>(ThemeData::dark());
  host.pumpWidget(make<AnimatedTheme>({.data = light, .child = probe(&seen)}));
  EXPECT_EQ(seen, light->colorScheme.primary);
  // Giving new data starts a blend from the light theme to the dark one.
  host.pumpWidget(make<AnimatedTheme>({.data = dark, .child = probe(&seen)}));
  host.pump(std::chrono::milliseconds(100));
  // Halfway through the 200 ms blend the probe sees the midpoint colour, and at 200 ms it sees
  // dark exactly.
  EXPECT_EQ(seen, Color::lerp(light->colorScheme.primary, dark->colorScheme.primary, 0.5));
  host.pump(std::chrono::milliseconds(100));
  EXPECT_EQ(seen, dark->colorScheme.primary);
}

}  // namespace
}  // namespace ui::material
