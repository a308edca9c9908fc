// A scheme of colour roles resolved from tonal palettes: each role takes the
// tone its rule asks for, adjusted until it keeps its contrast against its
// background and its gap to its partner (role_rule.h). tonalSpot() is the
// default scheme of a seed colour. Next: ui/material/theme/color_scheme.h.
#pragma once

#include "ui/material/color/hct.h"
#include "ui/material/color/role_rule.h"
#include "ui/material/color/scheme_role.h"
#include "ui/material/color/tonal_palette.h"

#include <array>
#include <cstdint>

namespace ui::material {

struct SchemePalettes {
  TonalPalette primary;
  TonalPalette secondary;
  TonalPalette tertiary;
  TonalPalette neutral;
  TonalPalette neutralVariant;
  TonalPalette error;
};

class DynamicScheme {
 public:
  DynamicScheme(bool isDark, double contrastLevel, const SchemePalettes& palettes);

  // The calm default: the seed's hue at moderate chroma for primary, muted
  // secondary, a tertiary 60 degrees round the hue wheel, near-grey neutrals.
  static DynamicScheme tonalSpot(uint32_t seedArgb, bool isDark, double contrastLevel = 0.0);

  bool isDark() const { return isDark_; }
  double contrastLevel() const { return contrastLevel_; }
  const SchemePalettes& palettes() const { return palettes_; }

  // The role's tone after contrast adjustment, and its colour (0xFFRRGGBB).
  double tone(SchemeRole role) const;
  uint32_t argb(SchemeRole role) const;
  std::array<uint32_t, kSchemeRoleCount> allRoles() const;

 private:
  double resolveTone(SchemeRole role) const;
  double pairTone(SchemeRole role, const ToneDeltaPair& pair) const;
  double requestedTone(SchemeRole role) const;
  double backgroundTone(const RoleBackground& background) const;
  const TonalPalette& palette(PaletteKind kind) const;

  bool isDark_;
  double contrastLevel_;
  SchemePalettes palettes_;
  mutable std::array<double, kSchemeRoleCount> tones_;  // memo; NaN until resolved
};

}  // namespace ui::material
