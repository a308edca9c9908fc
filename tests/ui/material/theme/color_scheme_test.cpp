/*
 * Tests how ColorScheme fills its roles, maps role names, and derives and blends whole schemes.
 * fromRoles takes a brightness and a partly filled role array and fills each unset role from a
 * given relative, using the baseline light scheme for base roles nobody named. Roles can be read
 * and replaced by index, fromSeed builds a scheme from one colour and a brightness, and lerp
 * blends role by role.
 */
#include "ui/material/theme/color_scheme.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using R = SchemeRole;

TEST(ColorScheme, UnsetRolesFallBackToTheirNearestGivenRelative) {
  // Only six roles are set; every other entry stays unset and must be filled by fromRoles.
  ColorScheme::Roles roles;
  roles[size_t(R::primary)] = Color(0xFF112233);
  roles[size_t(R::onPrimary)] = Color(0xFFFFFFFF);
  roles[size_t(R::secondary)] = Color(0xFF445566);
  roles[size_t(R::onSecondary)] = Color(0xFF000001);
  roles[size_t(R::surface)] = Color(0xFFFAFAFA);
  roles[size_t(R::onSurface)] = Color(0xFF101010);
  const ColorScheme s = ColorScheme::fromRoles(Brightness::light, roles);
  struct Case {
    R role;
    Color want;
  };
  // Each row names an unset role and the given colour it should fall back to, for example
  // primaryContainer takes primary's colour and outline takes onSurface's.
  const Case cases[] = {
      {R::primaryContainer, Color(0xFF112233)},
      {R::onPrimaryContainer, Color(0xFFFFFFFF)},
      // Tertiary chains through secondary: a partial scheme keeps to the
      // colours it names.
      {R::tertiary, Color(0xFF445566)},
      {R::tertiaryContainer, Color(0xFF445566)},
      {R::onTertiaryFixedVariant, Color(0xFF000001)},
      {R::surfaceContainerHighest, Color(0xFFFAFAFA)},
      {R::surfaceDim, Color(0xFFFAFAFA)},
      {R::outline, Color(0xFF101010)},
      {R::onInverseSurface, Color(0xFFFAFAFA)},
      {R::inversePrimary, Color(0xFFFFFFFF)},
      {R::surfaceTint, Color(0xFF112233)},
      {R::shadow, Color::black()},
      {R::scrim, Color::black()},
      // Base roles nobody gave come from the baseline scheme.
      {R::error, ColorScheme::light().error},
  };
  for (const Case& c : cases) EXPECT_EQ(s.role(c.role), c.want) << schemeRoleName(c.role);
  EXPECT_EQ(s.brightness, Brightness::light);
}

TEST(ColorScheme, RolesByNameAndReplacement) {
  EXPECT_EQ(schemeRoleFromSnakeCase("on_primary_container"), R::onPrimaryContainer);
  EXPECT_EQ(schemeRoleFromSnakeCase("surface_container_lowest"), R::surfaceContainerLowest);
  EXPECT_EQ(schemeRoleFromSnakeCase("on_inverse_surface"), R::onInverseSurface);
  EXPECT_EQ(schemeRoleFromSnakeCase("primary"), R::primary);
  // "background" maps to no role, and the empty string maps to nothing.
  EXPECT_FALSE(schemeRoleFromSnakeCase("background"));
  EXPECT_FALSE(schemeRoleFromSnakeCase(""));
  // Every role round-trips through its accessor.
  ColorScheme s = ColorScheme::light();
  for (size_t i = 0; i < kSchemeRoleCount; ++i) {
    // Each role gets a distinct colour whose low bits are its index, so a write that lands in the
    // wrong slot shows up in the comparison.
    s = s.withRole(R(i), Color(0xFF000000u + uint32_t(i)));
    EXPECT_EQ(s.role(R(i)), Color(0xFF000000u + uint32_t(i)));
  }
  // After the loop primary holds 0xFF000000, so primary is index 0.
  EXPECT_EQ(s.primary, Color(0xFF000000));
  EXPECT_EQ(s.surfaceContainerHighest, Color(0xFF000000u + uint32_t(R::surfaceContainerHighest)));
}

TEST(ColorScheme, FromSeedHonoursBrightnessAndLerpBlendsEveryRole) {
  const ColorScheme light = ColorScheme::fromSeed(Color(0xFF00FF00));
  const ColorScheme dark = ColorScheme::fromSeed(Color(0xFF00FF00), Brightness::dark);
  EXPECT_EQ(light.brightness, Brightness::light);
  EXPECT_EQ(dark.brightness, Brightness::dark);
  EXPECT_LT(dark.surface.computeLuminance(), light.surface.computeLuminance());
  // The seed's alpha does not matter.
  EXPECT_EQ(ColorScheme::fromSeed(Color(0x0000FF00)), light);
  const ColorScheme mid = ColorScheme::lerp(light, dark, 0.5);
  for (size_t i = 0; i < kSchemeRoleCount; ++i)
    EXPECT_EQ(mid.role(R(i)), Color::lerp(light.role(R(i)), dark.role(R(i)), 0.5)) << schemeRoleName(R(i));
  // Brightness does not blend: lerp keeps the first scheme's brightness below t = 0.5 and takes
  // the second's above it, so 0.4 gives light and 0.6 dark.
  EXPECT_EQ(ColorScheme::lerp(light, dark, 0.4).brightness, Brightness::light);
  EXPECT_EQ(ColorScheme::lerp(light, dark, 0.6).brightness, Brightness::dark);
}

}  // namespace
}  // namespace ui::material
