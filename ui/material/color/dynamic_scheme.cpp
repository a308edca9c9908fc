/*
 * Resolves each scheme role's tone on demand. tone() memoises into tones_ and calls resolveTone,
 * which starts from the rule's requested tone for the current mode and contrast level. It then
 * adjusts that tone until it meets its contrast against its background. The background's tone is
 * itself resolved through tone(), so roles are resolved recursively in dependency order. Roles in
 * a tone-delta pair go through pairTone instead, and argb() reads the resolved tone from the
 * role's palette.
 */
#include "ui/material/color/dynamic_scheme.h"

#include "ui/material/color/color_math.h"
#include "ui/material/color/contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::material {
namespace {

// Tones below 60 read better with light text on them.
bool tonePrefersLightForeground(double tone) { return std::round(tone) < 60.0; }

// The tone with at least `ratio` against `backgroundTone`, on the side the
// background favours when both sides reach it.
double foregroundTone(double backgroundTone, double ratio) {
  // The Unsafe variants give 100 or 0 when a side cannot reach the ratio, so both candidates and
  // their ratios are always usable numbers.
  const double lighter = lighterToneUnsafe(backgroundTone, ratio);
  const double darker = darkerToneUnsafe(backgroundTone, ratio);
  const double lighterRatio = contrastRatioOfTones(lighter, backgroundTone);
  const double darkerRatio = contrastRatioOfTones(darker, backgroundTone);
  if (tonePrefersLightForeground(backgroundTone)) {
    // Where neither side reaches a very high ratio, the two are nearly
    // equal; the preferred side wins then.
    const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio &&
                                      darkerRatio < ratio;
    // For example, on background tone 40 asking for 4.5, the lighter tone wins whenever it reaches
    // 4.5 or at least matches the darker tone's ratio.
    return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference ? lighter : darker;
  }
  // Backgrounds of tone 60 and above favour the darker tone on the same terms, but without the
  // near-tie clause.
  return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

}  // namespace

DynamicScheme::DynamicScheme(bool isDark, double contrastLevel, const SchemePalettes& palettes)
    : isDark_(isDark), contrastLevel_(contrastLevel), palettes_(palettes) {
  // NaN marks an unresolved role, because every real tone, 0 included, is a valid stored value.
  tones_.fill(std::numeric_limits<double>::quiet_NaN());
}

DynamicScheme DynamicScheme::tonalSpot(uint32_t seedArgb, bool isDark, double contrastLevel) {
  const Hct source = Hct::fromArgb(seedArgb);
  const double hue = source.hue();
  // The hue comes from the seed but every chroma is fixed, so the seed's own chroma does not reach
  // the palettes; error uses a fixed hue of 25.
  return DynamicScheme(isDark, contrastLevel,
                       {
                           .primary = {hue, 36.0},
                           .secondary = {hue, 16.0},
                           .tertiary = {sanitizeDegrees(hue + 60.0), 24.0},
                           .neutral = {hue, 6.0},
                           .neutralVariant = {hue, 8.0},
                           .error = {25.0, 84.0},
                       });
}

const TonalPalette& DynamicScheme::palette(PaletteKind kind) const {
  switch (kind) {
    case PaletteKind::primary: return palettes_.primary;
    case PaletteKind::secondary: return palettes_.secondary;
    case PaletteKind::tertiary: return palettes_.tertiary;
    case PaletteKind::neutral: return palettes_.neutral;
    case PaletteKind::neutralVariant: return palettes_.neutralVariant;
    case PaletteKind::error: return palettes_.error;
  }
  // Reached only for a value outside the listed enumerators, since every case returns.
  return palettes_.neutral;
}

double DynamicScheme::requestedTone(SchemeRole role) const {
  const RoleRule& rule = materialRoleRule(role);
  // Picks the rule's light or dark tone curve by mode and reads it at the scheme's contrast level.
  return (isDark_ ? rule.darkTone : rule.lightTone).at(contrastLevel_);
}

double DynamicScheme::backgroundTone(const RoleBackground& background) const {
  // A highestSurface background uses the bright surface in dark mode and the dim surface in light
  // mode, each resolved through tone().
  if (background.highestSurface) return tone(isDark_ ? SchemeRole::surfaceBright : SchemeRole::surfaceDim);
  return tone(background.role);
}

double DynamicScheme::tone(SchemeRole role) const {
  // Binding a reference into the mutable array lets this const method store the result; later
  // calls return the stored tone.
  double& memo = tones_[std::size_t(role)];
  if (std::isnan(memo)) memo = resolveTone(role);
  return memo;
}

uint32_t DynamicScheme::argb(SchemeRole role) const {
  return palette(materialRoleRule(role).palette).tone(tone(role));
}

std::array<uint32_t, kSchemeRoleCount> DynamicScheme::allRoles() const {
  std::array<uint32_t, kSchemeRoleCount> out;
  // Roles are indexed by their enum value, so out[i] holds the colour of SchemeRole(i).
  for (std::size_t i = 0; i < kSchemeRoleCount; ++i) out[i] = argb(SchemeRole(i));
  return out;
}

// Two roles that keep a tone gap: 1. each meets its own contrast against the
// shared background, 2. the farther one moves out to the gap, else the
// nearer one moves in, 3. neither sits in the muddy tones 50..59.
double DynamicScheme::pairTone(SchemeRole role, const ToneDeltaPair& pair) const {
  const RoleRule& rule = materialRoleRule(role);
  const double bgTone = backgroundTone(*rule.background);
  // The polarity says which role is the lighter or the darker one; in light mode the lighter role
  // is nearer the light background, and in dark mode the darker role is.
  const bool aIsNearer = pair.polarity == TonePolarity::nearer ||
                         (pair.polarity == TonePolarity::lighter && !isDark_) ||
                         (pair.polarity == TonePolarity::darker && isDark_);
  const SchemeRole nearer = aIsNearer ? pair.roleA : pair.roleB;
  const SchemeRole farther = aIsNearer ? pair.roleB : pair.roleA;
  // The pair spreads away from the background: upward in dark mode, downward in light mode.
  const double expansionDir = isDark_ ? 1 : -1;
  const double delta = pair.delta;

  const double nContrast = materialRoleRule(nearer).contrast.at(contrastLevel_);
  const double fContrast = materialRoleRule(farther).contrast.at(contrastLevel_);
  const double nInitial = requestedTone(nearer);
  const double fInitial = requestedTone(farther);
  double nTone = contrastRatioOfTones(bgTone, nInitial) >= nContrast ? nInitial : foregroundTone(bgTone, nContrast);
  double fTone = contrastRatioOfTones(bgTone, fInitial) >= fContrast ? fInitial : foregroundTone(bgTone, fContrast);
  // Below zero contrast, the requested tones are dropped and both roles are recomputed from their
  // contrast ratios alone.
  if (contrastLevel_ < 0) {
    nTone = foregroundTone(bgTone, nContrast);
    fTone = foregroundTone(bgTone, fContrast);
  }

  // For example, in light mode with delta 10, nTone 40 and fTone 35 are only 5 apart, so fTone
  // moves to 30; if clamping at 0 had left it short, nTone would move back instead.
  if ((fTone - nTone) * expansionDir < delta) {
    fTone = std::clamp(nTone + delta * expansionDir, 0.0, 100.0);
    if ((fTone - nTone) * expansionDir < delta) nTone = std::clamp(fTone - delta * expansionDir, 0.0, 100.0);
  }

  auto moveBoth = [&] {
    if (expansionDir > 0) {
      nTone = 60;
      fTone = std::max(fTone, nTone + delta * expansionDir);
    } else {
      nTone = 49;
      fTone = std::min(fTone, nTone + delta * expansionDir);
    }
  };
  // A nearer tone in 50..59 moves both roles: the nearer one to 60 in dark mode or 49 in light
  // mode, with the farther one kept at least delta beyond it.
  if (50 <= nTone && nTone < 60) {
    moveBoth();
  } else if (50 <= fTone && fTone < 60) {
    // stayTogether decides whether a farther tone in that band drags the nearer one along or jumps
    // to 60 or 49 alone.
    if (pair.stayTogether) {
      moveBoth();
    } else {
      fTone = expansionDir > 0 ? 60 : 49;
    }
  }
  // Each call computes both tones of the pair but returns only the asked role's; the partner
  // computes the same pair again on its own call.
  return role == nearer ? nTone : fTone;
}

double DynamicScheme::resolveTone(SchemeRole role) const {
  const RoleRule& rule = materialRoleRule(role);
  // A paired role skips the single-role path entirely, including the second-background check.
  if (rule.toneDeltaPair) return pairTone(role, *rule.toneDeltaPair);

  double answer = requestedTone(role);
  // Roles without a background keep their requested tone unchanged.
  if (!rule.background) return answer;
  const double bgTone = backgroundTone(*rule.background);
  const double desiredRatio = rule.contrast.at(contrastLevel_);
  // Only what falls short is improved.
  if (contrastRatioOfTones(bgTone, answer) < desiredRatio) answer = foregroundTone(bgTone, desiredRatio);
  // A negative contrast level replaces even a tone that already passed, as pairTone does.
  if (contrastLevel_ < 0) answer = foregroundTone(bgTone, desiredRatio);
  // Background roles also avoid the 50..59 band: they take 49 if it still holds the ratio,
  // otherwise 60.
  if (rule.isBackground && 50 <= answer && answer < 60)
    answer = contrastRatioOfTones(49, bgTone) >= desiredRatio ? 49 : 60;

  if (!rule.secondBackground) return answer;
  // Drawn on either of two backgrounds: it must hold against both.
  const double bgTone1 = bgTone;
  const double bgTone2 = backgroundTone(*rule.secondBackground);
  const double upper = std::max(bgTone1, bgTone2);
  const double lower = std::min(bgTone1, bgTone2);
  if (contrastRatioOfTones(upper, answer) >= desiredRatio && contrastRatioOfTones(lower, answer) >= desiredRatio)
    return answer;
  // To hold against both backgrounds, the tone must be lighter than the lighter background or
  // darker than the darker one.
  const double lightOption = lighterTone(upper, desiredRatio);
  const double darkOption = darkerTone(lower, desiredRatio);
  const int available = (lightOption != -1) + (darkOption != -1);
  // If either background prefers light text, the light option is used, or 100 when it cannot be
  // reached.
  if (tonePrefersLightForeground(bgTone1) || tonePrefersLightForeground(bgTone2))
    return lightOption < 0 ? 100 : lightOption;
  // With exactly one option available, that option wins; otherwise the dark option is used, or 0
  // when neither exists.
  if (available == 1) return lightOption != -1 ? lightOption : darkOption;
  return darkOption < 0 ? 0 : darkOption;
}

}  // namespace ui::material
