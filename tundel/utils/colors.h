// The colour grammar: "#rgb", "#argb", "#rrggbb", "#aarrggbb", "0x..." forms,
// an optional ",opacity" suffix, theme colour-scheme roles ("primary") and the
// named tables (plain colours, material swatches and accents with shades,
// iOS-style system colours). Read next: color_tables.h (the named colours).
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/color.h"

namespace tundel {

class Control;
class Value;

// The material colour-scheme roles a colour text may name.
enum class ColorRole {
  primary,
  onPrimary,
  primaryContainer,
  onPrimaryContainer,
  primaryFixed,
  primaryFixedDim,
  onPrimaryFixed,
  onPrimaryFixedVariant,
  secondary,
  onSecondary,
  secondaryContainer,
  onSecondaryContainer,
  secondaryFixed,
  secondaryFixedDim,
  onSecondaryFixed,
  onSecondaryFixedVariant,
  tertiary,
  onTertiary,
  tertiaryContainer,
  onTertiaryContainer,
  tertiaryFixed,
  tertiaryFixedDim,
  onTertiaryFixed,
  onTertiaryFixedVariant,
  error,
  onError,
  errorContainer,
  onErrorContainer,
  surface,
  onSurface,
  surfaceBright,
  surfaceDim,
  surfaceContainer,
  surfaceContainerHigh,
  surfaceContainerLow,
  surfaceContainerLowest,
  surfaceContainerHighest,
  outline,
  outlineVariant,
  shadow,
  scrim,
  onSurfaceVariant,
  surfaceTint,
  inverseSurface,
  onInverseSurface,
  inversePrimary,
  // Not nameable in colour texts; outline and outlineVariant fall back to it.
  onBackground,
};

// The theme in effect, as far as colours need it: its colour scheme and its
// brightness (which variant of a dynamic iOS-style colour applies). The theme
// decoder implements it; tests use a fake.
class ThemeColors {
 public:
  virtual ~ThemeColors() = default;
  // The scheme's colour for `role`, or nothing when the scheme leaves it unset.
  virtual std::optional<ui::Color> role(ColorRole role) const = 0;
  virtual bool isDark() const { return false; }
  virtual bool isHighContrast() const { return false; }
};

// The role named by `name` (matched in lower case), or nothing.
std::optional<ColorRole> colorRoleByName(std::string_view name);
// The theme's colour for `role`, with the fallbacks for roles a scheme may
// leave unset (errorContainer -> error, onErrorContainer -> onError, outline and
// outlineVariant -> onBackground, shadow and scrim -> black, onSurfaceVariant and
// inverseSurface -> onSurface, onInverseSurface -> surface, inversePrimary ->
// onPrimary); nothing when even the fallback is unset.
std::optional<ui::Color> resolveColorRole(const ThemeColors& theme, ColorRole role);

// The colour a text names (see the header comment), or the default for null,
// empty or unrecognised text. `theme` may be null: role names then name nothing.
std::optional<ui::Color> colorFromString(const ThemeColors* theme, std::string_view text,
                                         std::optional<ui::Color> defaultValue = std::nullopt);
// The same for a wire value; anything but a text gives the default.
std::optional<ui::Color> parseColor(const Value& value, const ThemeColors* theme = nullptr,
                                    std::optional<ui::Color> defaultValue = std::nullopt);
std::optional<ui::Color> getColor(const Control& control, std::string_view name, const ThemeColors* theme = nullptr,
                                  std::optional<ui::Color> defaultValue = std::nullopt);

// Red, green and blue each multiplied by 0.6 and rounded; alpha kept.
ui::Color darken(ui::Color color);

}  // namespace tundel
