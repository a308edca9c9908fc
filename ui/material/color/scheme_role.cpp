/*
 * Gives each scheme role its name by looking it up in a table kept in enum order.
 */
#include "ui/material/color/scheme_role.h"

namespace ui::material {

const char* schemeRoleName(SchemeRole role) {
  // Entries must follow the enum order exactly, because the role's numeric value is the index. The
  // array has kSchemeRoleCount slots, so one name too many fails to compile, while one too few
  // would leave a null pointer in the last slot.
  static constexpr const char* kNames[kSchemeRoleCount] = {
      "primary",
      "onPrimary",
      "primaryContainer",
      "onPrimaryContainer",
      "secondary",
      "onSecondary",
      "secondaryContainer",
      "onSecondaryContainer",
      "tertiary",
      "onTertiary",
      "tertiaryContainer",
      "onTertiaryContainer",
      "error",
      "onError",
      "errorContainer",
      "onErrorContainer",
      "surface",
      "onSurface",
      "onSurfaceVariant",
      "outline",
      "outlineVariant",
      "shadow",
      "scrim",
      "inverseSurface",
      "onInverseSurface",
      "inversePrimary",
      "surfaceTint",
      "primaryFixed",
      "primaryFixedDim",
      "onPrimaryFixed",
      "onPrimaryFixedVariant",
      "secondaryFixed",
      "secondaryFixedDim",
      "onSecondaryFixed",
      "onSecondaryFixedVariant",
      "tertiaryFixed",
      "tertiaryFixedDim",
      "onTertiaryFixed",
      "onTertiaryFixedVariant",
      "surfaceBright",
      "surfaceDim",
      "surfaceContainer",
      "surfaceContainerLow",
      "surfaceContainerLowest",
      "surfaceContainerHigh",
      "surfaceContainerHighest",
  };
  return kNames[std::size_t(role)];
}

}  // namespace ui::material
