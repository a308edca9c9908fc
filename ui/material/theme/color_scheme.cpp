/*
 * Builds colour schemes by writing each role through kMembers, a table of member pointers indexed
 * by SchemeRole. fromSeed copies the roles of a tonal-spot DynamicScheme. material2Light and
 * material2Dark each pass twelve roles to fromRoles, which fills every other role by following
 * fallbackOf chains until it reaches a given role or the baseline of the brightness. role,
 * withRole and lerp go through the same table, and schemeRoleFromSnakeCase turns snake-case names
 * into roles by comparing them with schemeRoleName.
 */
#include "ui/material/theme/color_scheme.h"

#include "ui/material/color/dynamic_scheme.h"

#include <cctype>
#include <string>

namespace ui::material {
namespace {

using R = SchemeRole;

// Each role's fallback when a scheme is built from a partial set of roles.
constexpr R fallbackOf(R r) {
  // Every chain ends at a role that maps to itself by default: primary, onPrimary, secondary,
  // onSecondary, error, onError, surface or onSurface. Tertiary roles reach the secondary ones in
  // two steps, for example tertiaryContainer -> tertiary -> secondary.
  switch (r) {
    case R::primaryContainer: return R::primary;
    case R::onPrimaryContainer: return R::onPrimary;
    case R::secondaryContainer: return R::secondary;
    case R::onSecondaryContainer: return R::onSecondary;
    case R::tertiary: return R::secondary;
    case R::onTertiary: return R::onSecondary;
    case R::tertiaryContainer: return R::tertiary;
    case R::onTertiaryContainer: return R::onTertiary;
    case R::errorContainer: return R::error;
    case R::onErrorContainer: return R::onError;
    case R::onSurfaceVariant:
    case R::outline:
    case R::outlineVariant:
    case R::inverseSurface: return R::onSurface;
    case R::onInverseSurface: return R::surface;
    case R::inversePrimary: return R::onPrimary;
    case R::surfaceTint:
    case R::primaryFixed:
    case R::primaryFixedDim: return R::primary;
    case R::onPrimaryFixed:
    case R::onPrimaryFixedVariant: return R::onPrimary;
    case R::secondaryFixed:
    case R::secondaryFixedDim: return R::secondary;
    case R::onSecondaryFixed:
    case R::onSecondaryFixedVariant: return R::onSecondary;
    case R::tertiaryFixed:
    case R::tertiaryFixedDim: return R::tertiary;
    case R::onTertiaryFixed:
    case R::onTertiaryFixedVariant: return R::onTertiary;
    case R::surfaceBright:
    case R::surfaceDim:
    case R::surfaceContainer:
    case R::surfaceContainerLow:
    case R::surfaceContainerLowest:
    case R::surfaceContainerHigh:
    case R::surfaceContainerHighest: return R::surface;
    default: return r;
  }
}

using Member = Color ColorScheme::*;
// Entry i must be the member for SchemeRole(i), because role(), fromRoles and lerp index this
// table by enum value and fromSeed pairs it with allRoles()[i]. Reordering either side would swap
// colours between roles.
constexpr std::array<Member, kSchemeRoleCount> kMembers = {
    &ColorScheme::primary,
    &ColorScheme::onPrimary,
    &ColorScheme::primaryContainer,
    &ColorScheme::onPrimaryContainer,
    &ColorScheme::secondary,
    &ColorScheme::onSecondary,
    &ColorScheme::secondaryContainer,
    &ColorScheme::onSecondaryContainer,
    &ColorScheme::tertiary,
    &ColorScheme::onTertiary,
    &ColorScheme::tertiaryContainer,
    &ColorScheme::onTertiaryContainer,
    &ColorScheme::error,
    &ColorScheme::onError,
    &ColorScheme::errorContainer,
    &ColorScheme::onErrorContainer,
    &ColorScheme::surface,
    &ColorScheme::onSurface,
    &ColorScheme::onSurfaceVariant,
    &ColorScheme::outline,
    &ColorScheme::outlineVariant,
    &ColorScheme::shadow,
    &ColorScheme::scrim,
    &ColorScheme::inverseSurface,
    &ColorScheme::onInverseSurface,
    &ColorScheme::inversePrimary,
    &ColorScheme::surfaceTint,
    &ColorScheme::primaryFixed,
    &ColorScheme::primaryFixedDim,
    &ColorScheme::onPrimaryFixed,
    &ColorScheme::onPrimaryFixedVariant,
    &ColorScheme::secondaryFixed,
    &ColorScheme::secondaryFixedDim,
    &ColorScheme::onSecondaryFixed,
    &ColorScheme::onSecondaryFixedVariant,
    &ColorScheme::tertiaryFixed,
    &ColorScheme::tertiaryFixedDim,
    &ColorScheme::onTertiaryFixed,
    &ColorScheme::onTertiaryFixedVariant,
    &ColorScheme::surfaceBright,
    &ColorScheme::surfaceDim,
    &ColorScheme::surfaceContainer,
    &ColorScheme::surfaceContainerLow,
    &ColorScheme::surfaceContainerLowest,
    &ColorScheme::surfaceContainerHigh,
    &ColorScheme::surfaceContainerHighest,
};

// Roles not listed stay nullopt and are filled by fromRoles; listed values are taken as whole ARGB
// words.
ColorScheme material2(Brightness b, std::initializer_list<std::pair<R, uint32_t>> base) {
  ColorScheme::Roles roles;
  for (auto [r, v] : base) roles[std::size_t(r)] = Color(v);
  return ColorScheme::fromRoles(b, roles);
}

}  // namespace

ColorScheme ColorScheme::fromSeed(Color seed, Brightness brightness, double contrastLevel) {
  // OR-ing 0xFF000000 sets the alpha byte to full, so a translucent seed is treated as opaque.
  const DynamicScheme scheme = DynamicScheme::tonalSpot(seed.value() | 0xFF000000u, brightness == Brightness::dark,
                                                        contrastLevel);
  ColorScheme out;
  out.brightness = brightness;
  const auto argb = scheme.allRoles();
  for (std::size_t i = 0; i < kSchemeRoleCount; ++i) out.*kMembers[i] = Color(argb[i]);
  return out;
}

ColorScheme ColorScheme::material2Light() {
  return material2(Brightness::light, {{R::primary, 0xFF6200EE},
                                       {R::onPrimary, 0xFFFFFFFF},
                                       {R::primaryContainer, 0xFF3700B3},
                                       {R::secondary, 0xFF03DAC6},
                                       {R::onSecondary, 0xFF000000},
                                       {R::secondaryContainer, 0xFF018786},
                                       {R::error, 0xFFB00020},
                                       {R::onError, 0xFFFFFFFF},
                                       {R::surface, 0xFFFFFFFF},
                                       {R::onSurface, 0xFF000000},
                                       {R::shadow, 0xFF000000},
                                       {R::scrim, 0xFF000000}});
}

ColorScheme ColorScheme::material2Dark() {
  return material2(Brightness::dark, {{R::primary, 0xFFBB86FC},
                                      {R::onPrimary, 0xFF000000},
                                      {R::primaryContainer, 0xFF3700B3},
                                      {R::secondary, 0xFF03DAC6},
                                      {R::onSecondary, 0xFF000000},
                                      {R::secondaryContainer, 0xFF03DAC6},
                                      {R::error, 0xFFCF6679},
                                      {R::onError, 0xFF000000},
                                      {R::surface, 0xFF121212},
                                      {R::onSurface, 0xFFFFFFFF},
                                      {R::shadow, 0xFF000000},
                                      {R::scrim, 0xFF000000}});
}

ColorScheme ColorScheme::fromRoles(Brightness brightness, const Roles& roles) {
  // Function-local statics, so both baselines are computed from their seed once, on the first
  // call, and then reused.
  static const ColorScheme lightBaseline = light();
  static const ColorScheme darkBaseline = dark();
  const ColorScheme& baseline = brightness == Brightness::dark ? darkBaseline : lightBaseline;
  ColorScheme out;
  out.brightness = brightness;
  // Fallbacks point at roles earlier in a chain (tertiary container ->
  // tertiary -> secondary), so resolve recursively.
  auto resolve = [&](auto& self, R r) -> Color {
    // Trace for onTertiaryContainer when only primary is given: it falls to onTertiary, then to
    // onSecondary, which maps to itself and so takes the baseline's onSecondary.
    if (roles[std::size_t(r)]) return *roles[std::size_t(r)];
    // Shadow and scrim have no fallback role; when unset they become black, not the baseline's
    // values.
    if (r == R::shadow || r == R::scrim) return Color::black();
    const R next = fallbackOf(r);
    if (next == r) return baseline.role(r);
    return self(self, next);
  };
  // resolve receives itself as an argument because a lambda cannot name itself to recurse.
  for (std::size_t i = 0; i < kSchemeRoleCount; ++i) out.*kMembers[i] = resolve(resolve, R(i));
  return out;
}

// Both overloads reach the member at the enum's index; the mutable one lets withRole assign to a
// copy in place.
Color ColorScheme::role(SchemeRole r) const { return this->*kMembers[std::size_t(r)]; }
Color& ColorScheme::role(SchemeRole r) { return this->*kMembers[std::size_t(r)]; }

ColorScheme ColorScheme::withRole(SchemeRole r, Color c) const {
  ColorScheme out = *this;
  out.role(r) = c;
  return out;
}

ColorScheme ColorScheme::lerp(const ColorScheme& a, const ColorScheme& b, double t) {
  // Starting from a or b picks the brightness, the only field that isn't a role; at exactly t =
  // 0.5 it is already b's. The loop then overwrites every role with the blend.
  ColorScheme out = t < 0.5 ? a : b;
  for (std::size_t i = 0; i < kSchemeRoleCount; ++i)
    out.*kMembers[i] = Color::lerp(a.*kMembers[i], b.*kMembers[i], t);
  return out;
}

std::optional<SchemeRole> schemeRoleFromSnakeCase(std::string_view name) {
  // Each underscore is dropped and uppercases the next character, so "on_primary_container"
  // becomes "onPrimaryContainer". Consecutive underscores act as one, and a trailing one vanishes.
  std::string camel;
  bool upper = false;
  for (char c : name) {
    if (c == '_') {
      upper = true;
      continue;
    }
    camel += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  // A linear, case-sensitive search across all role names; the first exact match wins.
  for (std::size_t i = 0; i < kSchemeRoleCount; ++i)
    if (camel == schemeRoleName(SchemeRole(i))) return SchemeRole(i);
  return std::nullopt;
}

}  // namespace ui::material
