/*
 * Builds the scheme's role rules once and hands them out by role. Small builders (accent,
 * onAccent, container, onContainer, fixed, onFixed, surface) fill a RoleRule's fields by position
 * for each family of roles. makeRules stores one rule per role at the index of its enum value, and
 * materialRoleRule caches that array in a function-local static. ContrastCurve::at turns a curve's
 * four points into a value for any contrast level by blending along a straight line.
 */
#include "ui/material/color/role_rule.h"

#include <array>

namespace ui::material {
namespace {

using R = SchemeRole;
using P = PaletteKind;

// A curve with the same value at every contrast level, used here for tones that do not move with
// contrast.
constexpr ContrastCurve k(double v) { return ContrastCurve::constant(v); }
// The role is drawn on whichever surface the scheme treats as highest; on(role) names a specific
// role as the background instead.
constexpr RoleBackground onHighestSurface() { return {true}; }
constexpr RoleBackground on(SchemeRole role) { return {false, role}; }

// Fields go low, normal, medium, high, so kText asks for 7 at the normal level, 11 at medium and
// 21 at high, and allows 4.5 when contrast is reduced.
constexpr ContrastCurve kText = {4.5, 7, 11, 21};
constexpr ContrastCurve kAccent = {3, 4.5, 7, 7};
constexpr ContrastCurve kContainer = {1, 1, 3, 4.5};
constexpr ContrastCurve kVariantText = {3, 4.5, 7, 11};

// An accent role and its container keep ten tones apart, the container nearer
// to the background.
constexpr ToneDeltaPair containerPair(R container, R accent) { return {container, accent, 10, TonePolarity::nearer}; }
// A fixed role and its dim variant: the fixed one lighter, both on the same
// side of the middle tones.
constexpr ToneDeltaPair fixedPair(R fixed, R fixedDim) { return {fixed, fixedDim, 10, TonePolarity::lighter, true}; }

// Tone 40 in light schemes and 80 in dark ones; the rule is flagged as a background and paired
// with its container, which the pair puts first as roleA.
RoleRule accent(P palette, R container, R self) {
  return {palette, k(40), k(80), true, onHighestSurface(), {}, kAccent, containerPair(container, self)};
}
RoleRule onAccent(P palette, R accentRole) { return {palette, k(100), k(20), false, on(accentRole), {}, kText}; }
RoleRule container(P palette, R self, R accentRole) {
  return {palette, k(90), k(30), true, onHighestSurface(), {}, kContainer, containerPair(self, accentRole)};
}
RoleRule onContainer(P palette, R containerRole) {
  return {palette, k(30), k(90), false, on(containerRole), {}, kText};
}
// Same tone in light and dark. The fixed and dim entries pass the two roles in the same order, so
// both rules carry an identical pair.
RoleRule fixed(P palette, double tone, R fixedRole, R dimRole) {
  return {palette, k(tone), k(tone), true, onHighestSurface(), {}, kContainer, fixedPair(fixedRole, dimRole)};
}
// The dim role becomes the first background and the fixed role the second, so callers pass dim
// before fixed.
RoleRule onFixed(P palette, double tone, R dimRole, R fixedRole, ContrastCurve contrast) {
  return {palette, k(tone), k(tone), false, on(dimRole), on(fixedRole), contrast};
}
// Surfaces are backgrounds with no background of their own, so their contrast curve keeps its
// default of zero at every level.
RoleRule surface(ContrastCurve light, ContrastCurve dark) { return {P::neutral, light, dark, true}; }

std::array<RoleRule, kSchemeRoleCount> makeRules() {
  std::array<RoleRule, kSchemeRoleCount> r;
  // Rules are stored by enum value, so the order of the calls below does not matter; each of the
  // 46 roles is set exactly once, and a role left out would keep a default RoleRule.
  auto set = [&](R role, RoleRule rule) { r[std::size_t(role)] = rule; };

  set(R::primary, accent(P::primary, R::primaryContainer, R::primary));
  set(R::onPrimary, onAccent(P::primary, R::primary));
  set(R::primaryContainer, container(P::primary, R::primaryContainer, R::primary));
  set(R::onPrimaryContainer, onContainer(P::primary, R::primaryContainer));
  set(R::secondary, accent(P::secondary, R::secondaryContainer, R::secondary));
  set(R::onSecondary, onAccent(P::secondary, R::secondary));
  set(R::secondaryContainer, container(P::secondary, R::secondaryContainer, R::secondary));
  set(R::onSecondaryContainer, onContainer(P::secondary, R::secondaryContainer));
  set(R::tertiary, accent(P::tertiary, R::tertiaryContainer, R::tertiary));
  set(R::onTertiary, onAccent(P::tertiary, R::tertiary));
  set(R::tertiaryContainer, container(P::tertiary, R::tertiaryContainer, R::tertiary));
  set(R::onTertiaryContainer, onContainer(P::tertiary, R::tertiaryContainer));
  set(R::error, accent(P::error, R::errorContainer, R::error));
  set(R::onError, onAccent(P::error, R::error));
  set(R::errorContainer, container(P::error, R::errorContainer, R::error));
  set(R::onErrorContainer, onContainer(P::error, R::errorContainer));

  set(R::surface, surface(k(98), k(6)));
  set(R::surfaceDim, surface({87, 87, 80, 75}, k(6)));
  set(R::surfaceBright, surface(k(98), {24, 24, 29, 34}));
  set(R::surfaceContainerLowest, surface(k(100), {4, 4, 2, 0}));
  set(R::surfaceContainerLow, surface({96, 96, 96, 95}, {10, 10, 11, 12}));
  set(R::surfaceContainer, surface({94, 94, 92, 90}, {12, 12, 16, 20}));
  set(R::surfaceContainerHigh, surface({92, 92, 88, 85}, {17, 17, 21, 25}));
  set(R::surfaceContainerHighest, surface({90, 90, 84, 80}, {22, 22, 26, 30}));
  set(R::onSurface, {P::neutral, k(10), k(90), false, onHighestSurface(), {}, kText});
  set(R::onSurfaceVariant, {P::neutralVariant, k(30), k(80), false, onHighestSurface(), {}, kVariantText});
  set(R::outline, {P::neutralVariant, k(50), k(60), false, onHighestSurface(), {}, {1.5, 3, 4.5, 7}});
  set(R::outlineVariant, {P::neutralVariant, k(80), k(30), false, onHighestSurface(), {}, kContainer});
  set(R::shadow, {P::neutral, k(0), k(0)});
  set(R::scrim, {P::neutral, k(0), k(0)});
  set(R::inverseSurface, {P::neutral, k(20), k(90)});
  set(R::onInverseSurface, {P::neutral, k(95), k(20), false, on(R::inverseSurface), {}, kText});
  set(R::inversePrimary, {P::primary, k(80), k(40), false, on(R::inverseSurface), {}, kAccent});
  set(R::surfaceTint, {P::primary, k(40), k(80), true});

  set(R::primaryFixed, fixed(P::primary, 90, R::primaryFixed, R::primaryFixedDim));
  set(R::primaryFixedDim, fixed(P::primary, 80, R::primaryFixed, R::primaryFixedDim));
  set(R::onPrimaryFixed, onFixed(P::primary, 10, R::primaryFixedDim, R::primaryFixed, kText));
  set(R::onPrimaryFixedVariant, onFixed(P::primary, 30, R::primaryFixedDim, R::primaryFixed, kVariantText));
  set(R::secondaryFixed, fixed(P::secondary, 90, R::secondaryFixed, R::secondaryFixedDim));
  set(R::secondaryFixedDim, fixed(P::secondary, 80, R::secondaryFixed, R::secondaryFixedDim));
  set(R::onSecondaryFixed, onFixed(P::secondary, 10, R::secondaryFixedDim, R::secondaryFixed, kText));
  set(R::onSecondaryFixedVariant, onFixed(P::secondary, 30, R::secondaryFixedDim, R::secondaryFixed, kVariantText));
  set(R::tertiaryFixed, fixed(P::tertiary, 90, R::tertiaryFixed, R::tertiaryFixedDim));
  set(R::tertiaryFixedDim, fixed(P::tertiary, 80, R::tertiaryFixed, R::tertiaryFixedDim));
  set(R::onTertiaryFixed, onFixed(P::tertiary, 10, R::tertiaryFixedDim, R::tertiaryFixed, kText));
  set(R::onTertiaryFixedVariant, onFixed(P::tertiary, 30, R::tertiaryFixedDim, R::tertiaryFixed, kVariantText));
  return r;
}

}  // namespace

// The value is blended between neighbouring points. Level 0.25 gives normal + (medium - normal) ×
// 0.5, so kText yields 9; level -0.5 on kText gives 7 + (4.5 - 7) × 0.5 = 5.75. Anything at or
// below -1 gives low, and anything at or above 1 gives high.
double ContrastCurve::at(double level) const {
  if (level <= -1.0) return low;
  if (level < 0.0) return normal + (low - normal) * -level;
  if (level < 0.5) return normal + (medium - normal) * (level / 0.5);
  if (level < 1.0) return medium + (high - medium) * ((level - 0.5) / 0.5);
  return high;
}

// The array is built on the first call; C++ runs a function-local static's initialisation once,
// even when calls are concurrent. Later calls return references into it that stay valid for the
// program's life.
const RoleRule& materialRoleRule(SchemeRole role) {
  static const std::array<RoleRule, kSchemeRoleCount> rules = makeRules();
  return rules[std::size_t(role)];
}

}  // namespace ui::material
