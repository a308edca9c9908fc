/*
 * Checks what parseTheme generates rather than copies: a seed color builds the whole color scheme
 * only when no parent theme is given; brightness, the Material switch and the font family reach
 * the theme and its text styles; and the iOS override theme takes its bar colors from the scheme's
 * surface, matching what parseCupertinoTheme returns for the same input.
 */
#include "tundel/theme/theme_decoder.h"

#include "tests/tundel/models/model_test_support.h"
#include "ui/material/theme/color_scheme.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::wire;
using ui::Brightness;
using ui::Color;
using ui::material::ColorScheme;
using ui::material::ThemeData;

TEST(ThemeDecoder, SeedGeneratesTheWholeSchemeOnlyWithoutAParent) {
  const ThemeData green = parseTheme(wire(R"({"color_scheme_seed": "green"})"), nullptr, Brightness::light);
  // The seed "green" is expected to be read as 0xFF4CAF50.
  EXPECT_EQ(green.colorScheme, ColorScheme::fromSeed(Color(0xFF4CAF50), Brightness::light));

  // An empty Value still yields a full scheme, seeded from 0xFF2196F3.
  const ThemeData parent = parseTheme(Value(), nullptr, Brightness::light);
  EXPECT_EQ(parent.colorScheme, ColorScheme::fromSeed(Color(0xFF2196F3), Brightness::light));
  const ThemeData child = parseTheme(wire(R"({"color_scheme_seed": "green"})"), nullptr, Brightness::light, &parent);
  // With a parent the seed is ignored and the parent's scheme is kept.
  EXPECT_EQ(child.colorScheme, parent.colorScheme);
}

TEST(ThemeDecoder, BrightnessMaterialSwitchAndFontFamilyShapeTheGeneratedTheme) {
  const ThemeData dark = parseTheme(wire(R"({"use_material3": false, "font_family": "Noto"})"), nullptr,
                                    Brightness::dark);
  EXPECT_EQ(dark.brightness(), Brightness::dark);
  EXPECT_FALSE(dark.useMaterial3);
  EXPECT_EQ(dark.fontFamily, "Noto");
  // The font family also reaches the generated text styles, not only the theme's own field.
  EXPECT_EQ(dark.textTheme.bodyMedium.fontFamily, "Noto");
}

TEST(ThemeDecoder, IosStyleThemeUsesTheSurfaceForBars) {
  for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
    const ThemeData theme = parseTheme(wire(R"({"color_scheme_seed": "red"})"), nullptr, brightness);
    ASSERT_TRUE(theme.cupertinoOverrideTheme);
    EXPECT_EQ(theme.cupertinoOverrideTheme->barBackgroundColor, theme.colorScheme.surface);
    EXPECT_EQ(theme.cupertinoOverrideTheme->textTheme.navTitleTextStyle.color, theme.colorScheme.onSurface);
    EXPECT_EQ(parseCupertinoTheme(wire(R"({"color_scheme_seed": "red"})"), nullptr, brightness),
              *theme.cupertinoOverrideTheme);
  }
}

}  // namespace
}  // namespace tundel
