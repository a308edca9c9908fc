/*
 * Maps each ColorRole to the matching colour of a material ColorScheme and builds the
 * scheme-backed colour source for the theme found through a build context. role is the lookup that
 * colour decoders make through the ThemeColors interface when a colour text names a role.
 * themeColorsOf wraps the colour scheme of the theme in effect at the context, and isDark follows
 * that scheme's brightness.
 */
#include "tundel/theme/theme_colors.h"

#include "ui/material/theme/theme.h"

namespace tundel {

// Each case returns the scheme field of the same name, wrapped in an optional; no role returns a
// derived or blended colour, and onBackground is the one case that borrows another role's field.
std::optional<ui::Color> SchemeColors::role(ColorRole role) const {
  switch (role) {
    case ColorRole::primary: return scheme_.primary;
    case ColorRole::onPrimary: return scheme_.onPrimary;
    case ColorRole::primaryContainer: return scheme_.primaryContainer;
    case ColorRole::onPrimaryContainer: return scheme_.onPrimaryContainer;
    case ColorRole::primaryFixed: return scheme_.primaryFixed;
    case ColorRole::primaryFixedDim: return scheme_.primaryFixedDim;
    case ColorRole::onPrimaryFixed: return scheme_.onPrimaryFixed;
    case ColorRole::onPrimaryFixedVariant: return scheme_.onPrimaryFixedVariant;
    case ColorRole::secondary: return scheme_.secondary;
    case ColorRole::onSecondary: return scheme_.onSecondary;
    case ColorRole::secondaryContainer: return scheme_.secondaryContainer;
    case ColorRole::onSecondaryContainer: return scheme_.onSecondaryContainer;
    case ColorRole::secondaryFixed: return scheme_.secondaryFixed;
    case ColorRole::secondaryFixedDim: return scheme_.secondaryFixedDim;
    case ColorRole::onSecondaryFixed: return scheme_.onSecondaryFixed;
    case ColorRole::onSecondaryFixedVariant: return scheme_.onSecondaryFixedVariant;
    case ColorRole::tertiary: return scheme_.tertiary;
    case ColorRole::onTertiary: return scheme_.onTertiary;
    case ColorRole::tertiaryContainer: return scheme_.tertiaryContainer;
    case ColorRole::onTertiaryContainer: return scheme_.onTertiaryContainer;
    case ColorRole::tertiaryFixed: return scheme_.tertiaryFixed;
    case ColorRole::tertiaryFixedDim: return scheme_.tertiaryFixedDim;
    case ColorRole::onTertiaryFixed: return scheme_.onTertiaryFixed;
    case ColorRole::onTertiaryFixedVariant: return scheme_.onTertiaryFixedVariant;
    case ColorRole::error: return scheme_.error;
    case ColorRole::onError: return scheme_.onError;
    case ColorRole::errorContainer: return scheme_.errorContainer;
    case ColorRole::onErrorContainer: return scheme_.onErrorContainer;
    case ColorRole::surface: return scheme_.surface;
    case ColorRole::onSurface: return scheme_.onSurface;
    case ColorRole::surfaceBright: return scheme_.surfaceBright;
    case ColorRole::surfaceDim: return scheme_.surfaceDim;
    case ColorRole::surfaceContainer: return scheme_.surfaceContainer;
    case ColorRole::surfaceContainerHigh: return scheme_.surfaceContainerHigh;
    case ColorRole::surfaceContainerLow: return scheme_.surfaceContainerLow;
    case ColorRole::surfaceContainerLowest: return scheme_.surfaceContainerLowest;
    case ColorRole::surfaceContainerHighest: return scheme_.surfaceContainerHighest;
    case ColorRole::outline: return scheme_.outline;
    case ColorRole::outlineVariant: return scheme_.outlineVariant;
    case ColorRole::shadow: return scheme_.shadow;
    case ColorRole::scrim: return scheme_.scrim;
    case ColorRole::onSurfaceVariant: return scheme_.onSurfaceVariant;
    case ColorRole::surfaceTint: return scheme_.surfaceTint;
    case ColorRole::inverseSurface: return scheme_.inverseSurface;
    case ColorRole::onInverseSurface: return scheme_.onInverseSurface;
    case ColorRole::inversePrimary: return scheme_.inversePrimary;
    // The material 3 scheme has no separate background: text on it is onSurface.
    case ColorRole::onBackground: return scheme_.onSurface;
  }
  // Reached only when role holds a value that none of the cases names, for instance an integer
  // cast to ColorRole; callers then get no colour rather than a fallback.
  return std::nullopt;
}

// Theme::of picks the theme in effect at context, and the SchemeColors built here holds a
// reference to its colour scheme, not a copy.
SchemeColors themeColorsOf(ui::BuildContext& context) { return SchemeColors(ui::material::Theme::of(context).colorScheme); }

}  // namespace tundel
