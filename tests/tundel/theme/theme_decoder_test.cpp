// Theme maps onto a generated or parent theme: what each key replaces, what
// it leaves, and the iOS-style theme derived from the result.
#include "tundel/theme/theme_decoder.h"

#include "tests/tundel/models/model_test_support.h"
#include "ui/material/theme/color_scheme.h"
#include "ui/material/theme/system_overlay_style.h"
#include "ui/material/theme/theme.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::wire;
using ui::Brightness;
using ui::Color;
using ui::TargetPlatform;
using ui::material::ColorScheme;
using ui::material::PageTransitionKind;
using ui::material::SchemeRole;
using ui::material::ThemeData;
using ui::material::VisualDensity;

constexpr Color kRed = Color(0xFFF44336);
constexpr Color kGreen = Color(0xFF4CAF50);
constexpr Color kBlue = Color(0xFF2196F3);

ThemeData decode(std::string_view json, const ThemeData* parent = nullptr,
                 Brightness brightness = Brightness::light) {
  return parseTheme(wire(json), nullptr, brightness, parent);
}

TEST(ThemeDecoder, SeedGeneratesTheWholeSchemeOnlyWithoutAParent) {
  EXPECT_EQ(decode(R"({"color_scheme_seed": "green"})").colorScheme, ColorScheme::fromSeed(kGreen));
  EXPECT_EQ(decode("null").colorScheme, ColorScheme::fromSeed(kBlue)) << "blue when absent";
  EXPECT_EQ(decode(R"({"color_scheme_seed": "green"})", nullptr, Brightness::dark).colorScheme,
            ColorScheme::fromSeed(kGreen, Brightness::dark));

  const ThemeData parent = decode(R"({"color_scheme_seed": "red", "font_family": "Noto"})");
  const ThemeData child = decode(R"({"color_scheme_seed": "green", "font_family": "Other",
      "use_material3": false})",
                                 &parent);
  EXPECT_EQ(child.colorScheme, parent.colorScheme);
  EXPECT_EQ(child.fontFamily, "Noto");
  EXPECT_TRUE(child.useMaterial3);
  EXPECT_EQ(child, parent) << "the three keys alone change nothing on a parent";
}

TEST(ThemeDecoder, MaterialSwitchAndFontFamilyShapeTheGeneratedTheme) {
  const ThemeData theme = decode(R"({"use_material3": false, "font_family": "Noto"})", nullptr, Brightness::dark);
  EXPECT_EQ(theme.brightness(), Brightness::dark);
  EXPECT_FALSE(theme.useMaterial3);
  EXPECT_EQ(theme.fontFamily, "Noto");
  EXPECT_EQ(theme.textTheme.bodyMedium.fontFamily, "Noto");
}

TEST(ThemeDecoder, ValuesThatAreNoMapOverrideNothing) {
  const ThemeData parent = decode(R"({"color_scheme_seed": "red"})");
  for (const char* json : {"null", R"("dark")", "[1, 2]", "7", "{}"}) {
    EXPECT_EQ(decode(json, &parent), parent) << json;
    EXPECT_EQ(decode(json), decode("null")) << json;
  }
}

TEST(ThemeDecoder, EqualMapsGiveEqualThemes) {
  // A scope rebuilt with the same map must not rebuild what depends on it.
  // (Plain values only: a state map resolves through its entries and
  // compares by identity.)
  const char* json = R"({"color_scheme_seed": "red", "checkbox_theme": {"fill_color": "green"},
      "button_theme": {"style": {"bgcolor": "blue"}}, "system_overlay_style": {"status_bar_color": "red"}})";
  EXPECT_EQ(decode(json), decode(json));
  const ThemeData parent = decode("null");
  EXPECT_EQ(decode(json, &parent), decode(json, &parent));
}

TEST(ThemeDecoder, ColorSchemeReplacesTheNamedRolesAndTheShadowColour) {
  const ThemeData parent = decode(R"({"color_scheme_seed": "green"})");
  const ThemeData theme = decode(R"({"color_scheme": {"primary": "red", "on_surface_variant": "blue",
      "surface_container_highest": "#010203", "not_a_role": "red", "secondary": "no colour"}})",
                                 &parent);
  ColorScheme expected = parent.colorScheme;
  expected.primary = kRed;
  expected.onSurfaceVariant = kBlue;
  expected.surfaceContainerHighest = Color(0xFF010203);
  EXPECT_EQ(theme.colorScheme, expected);
  EXPECT_EQ(theme.shadowColor, parent.colorScheme.shadow);

  EXPECT_EQ(decode(R"({"color_scheme": {"shadow": "blue"}})").shadowColor, kBlue);
  ThemeData tinted = parent;
  tinted.shadowColor = kRed;
  EXPECT_EQ(decode(R"({"color_scheme": {}})", &tinted).shadowColor, parent.colorScheme.shadow)
      << "a scheme, even empty, brings its shadow";
  EXPECT_EQ(decode(R"({"splash_color": "red"})", &tinted).shadowColor, kRed) << "no scheme, no change";
}

TEST(ThemeDecoder, RoleNamesResolveAgainstTheSchemeTheThemeEndsWith) {
  const ThemeData theme = decode(R"({"color_scheme": {"primary": "red"}, "scaffold_bgcolor": "primary",
      "card_theme": {"color": "primary"}, "divider_color": "tertiary"})");
  EXPECT_EQ(theme.scaffoldBackgroundColor, kRed);
  EXPECT_EQ(theme.cardTheme.color, kRed);
  EXPECT_EQ(theme.dividerColor, theme.colorScheme.tertiary);
}

TEST(ThemeDecoder, ThemeColoursOfTheirRoles) {
  const struct {
    const char* key;
    Color ThemeData::*field;
  } cases[] = {
      {"splash_color", &ThemeData::splashColor},
      {"highlight_color", &ThemeData::highlightColor},
      {"hover_color", &ThemeData::hoverColor},
      {"focus_color", &ThemeData::focusColor},
      {"unselected_control_color", &ThemeData::unselectedWidgetColor},
      {"disabled_color", &ThemeData::disabledColor},
      {"canvas_color", &ThemeData::canvasColor},
      {"scaffold_bgcolor", &ThemeData::scaffoldBackgroundColor},
      {"card_bgcolor", &ThemeData::cardColor},
      {"divider_color", &ThemeData::dividerColor},
      {"hint_color", &ThemeData::hintColor},
      {"secondary_header_color", &ThemeData::secondaryHeaderColor},
  };
  const ThemeData parent = decode("null");
  for (const auto& c : cases) {
    ThemeData expected = parent;
    expected.*c.field = Color(0xFF123456);
    expected.cupertinoOverrideTheme = nullptr;
    ThemeData theme = decode(std::string(R"({")") + c.key + R"(": "#123456"})", &parent);
    theme.cupertinoOverrideTheme = nullptr;
    EXPECT_EQ(theme, expected) << c.key;
  }
}

TEST(ThemeDecoder, TextStylesMergeOverTheScaleByName) {
  const ThemeData parent = decode("null");
  const ThemeData theme = decode(R"({"text_theme": {"body_large": {"color": "red"}, "bodyMedium": {"size": 99},
      "title_small": {"size": 30, "weight": "bold"}}, "primary_text_theme": {"label_small": {"italic": true}}})",
                                 &parent);
  EXPECT_EQ(theme.textTheme.bodyLarge.color, kRed);
  EXPECT_EQ(theme.textTheme.bodyLarge.fontSize, parent.textTheme.bodyLarge.fontSize) << "the size stays";
  EXPECT_EQ(theme.textTheme.bodyMedium, parent.textTheme.bodyMedium) << "names are snake case";
  EXPECT_EQ(theme.textTheme.titleSmall.fontSize, 30);
  EXPECT_EQ(theme.textTheme.titleSmall.fontWeight, 700);
  EXPECT_EQ(theme.textTheme.titleSmall.color, parent.textTheme.titleSmall.color);
  EXPECT_EQ(theme.primaryTextTheme.labelSmall.fontStyle, ui::FontStyle::italic);
  EXPECT_EQ(theme.primaryTextTheme.bodyLarge, parent.primaryTextTheme.bodyLarge);
}

TEST(ThemeDecoder, VisualDensityByNameInAnyLetterCase) {
  ThemeData parent = decode("null");
  parent.visualDensity = VisualDensity{3, 3};
  const struct {
    const char* name;
    VisualDensity expected;
  } cases[] = {
      {"Compact", VisualDensity::compact()},
      {"COMFORTABLE", VisualDensity::comfortable()},
      {"standard", VisualDensity::standard()},
      {"adaptivePlatformDensity", VisualDensity::adaptivePlatformDensity(TargetPlatform::windows)},
      {"dense", VisualDensity{3, 3}},
      {"", VisualDensity{3, 3}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decode(std::string(R"({"visual_density": ")") + c.name + R"("})", &parent).visualDensity, c.expected)
        << c.name;
}

TEST(ThemeDecoder, PageTransitionsSetEveryPlatformAndResetTheUnnamed) {
  ThemeData parent = decode("null");
  parent.pageTransitionsTheme = parent.pageTransitionsTheme.with(TargetPlatform::linux, PageTransitionKind::none);
  const ThemeData theme = decode(R"({"page_transitions": {"windows": "None", "macos": "cupertino",
      "ios": "sideways"}})",
                                 &parent);
  const struct {
    TargetPlatform platform;
    PageTransitionKind expected;
  } cases[] = {
      {TargetPlatform::windows, PageTransitionKind::none},
      {TargetPlatform::macOS, PageTransitionKind::cupertino},
      {TargetPlatform::iOS, PageTransitionKind::cupertino},  // unknown name: the default
      {TargetPlatform::linux, PageTransitionKind::zoom},     // reset
      {TargetPlatform::android, PageTransitionKind::fadeUpwards},
  };
  for (const auto& c : cases)
    EXPECT_EQ(theme.pageTransitionsTheme.transitionFor(c.platform), c.expected) << int(c.platform);
  EXPECT_EQ(decode(R"({"page_transitions": null})", &parent).pageTransitionsTheme, parent.pageTransitionsTheme);
}

TEST(ThemeDecoder, SystemOverlayStyleTravelsAsAnExtension) {
  const ThemeData dark = decode(R"({"system_overlay_style": {"status_bar_color": "red",
      "enforce_system_navigation_bar_contrast": true, "system_navigation_bar_icon_brightness": "dark"}})",
                                nullptr, Brightness::dark);
  const auto* style = dark.extension<ui::material::SystemOverlayStyle>();
  ASSERT_TRUE(style);
  EXPECT_EQ(style->statusBarColor, kRed);
  EXPECT_EQ(style->enforceSystemNavigationBarContrast, true);
  EXPECT_EQ(style->enforceSystemStatusBarContrast, std::nullopt);
  EXPECT_EQ(style->statusBarBrightness, Brightness::dark) << "the theme's brightness";
  EXPECT_EQ(style->statusBarIconBrightness, Brightness::light) << "the opposite";
  EXPECT_EQ(style->systemNavigationBarIconBrightness, Brightness::dark);
  EXPECT_FALSE(decode("null").extension<ui::material::SystemOverlayStyle>());
}

TEST(ThemeDecoder, IosStyleThemeUsesTheSurfaceForBars) {
  for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
    const ThemeData theme = decode(R"({"color_scheme_seed": "red", "color_scheme": {"surface": "#102030"}})", nullptr,
                                   brightness);
    ASSERT_TRUE(theme.cupertinoOverrideTheme);
    EXPECT_EQ(theme.cupertinoOverrideTheme->barBackgroundColor, Color(0xFF102030));
    EXPECT_EQ(theme.cupertinoOverrideTheme->textTheme.navTitleTextStyle.color, theme.colorScheme.onSurface);
    EXPECT_EQ(theme.cupertinoOverrideTheme->brightness, brightness);
    EXPECT_TRUE(theme.cupertinoOverrideTheme->applyThemeToAll);
    EXPECT_EQ(parseCupertinoTheme(wire(R"({"color_scheme_seed": "red", "color_scheme": {"surface": "#102030"}})"),
                                  nullptr, brightness),
              *theme.cupertinoOverrideTheme);
  }
  // A child theme's bars follow its own scheme, not the parent's.
  const ThemeData parent = decode(R"({"color_scheme_seed": "red"})");
  EXPECT_EQ(decode(R"({"color_scheme": {"surface": "blue"}})", &parent).cupertinoOverrideTheme->barBackgroundColor,
            kBlue);
}

}  // namespace
}  // namespace tundel
