// The colour roles a material scheme assigns, in one fixed order, so that
// schemes can be held and compared as plain arrays.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ui::material {

enum class SchemeRole : uint8_t {
  primary,
  onPrimary,
  primaryContainer,
  onPrimaryContainer,
  secondary,
  onSecondary,
  secondaryContainer,
  onSecondaryContainer,
  tertiary,
  onTertiary,
  tertiaryContainer,
  onTertiaryContainer,
  error,
  onError,
  errorContainer,
  onErrorContainer,
  surface,
  onSurface,
  onSurfaceVariant,
  outline,
  outlineVariant,
  shadow,
  scrim,
  inverseSurface,
  onInverseSurface,
  inversePrimary,
  surfaceTint,
  primaryFixed,
  primaryFixedDim,
  onPrimaryFixed,
  onPrimaryFixedVariant,
  secondaryFixed,
  secondaryFixedDim,
  onSecondaryFixed,
  onSecondaryFixedVariant,
  tertiaryFixed,
  tertiaryFixedDim,
  onTertiaryFixed,
  onTertiaryFixedVariant,
  surfaceBright,
  surfaceDim,
  surfaceContainer,
  surfaceContainerLow,
  surfaceContainerLowest,
  surfaceContainerHigh,
  surfaceContainerHighest,
};

constexpr std::size_t kSchemeRoleCount = std::size_t(SchemeRole::surfaceContainerHighest) + 1;

// The role's name as written in code ("onPrimaryContainer").
const char* schemeRoleName(SchemeRole role);

}  // namespace ui::material
