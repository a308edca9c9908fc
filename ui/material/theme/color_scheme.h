// The colour roles every material component paints with, light or dark.
// Build one from a seed colour (the material colour system's tonal-spot
// scheme), from the baseline palettes, or role by role with the fallbacks of
// fromRoles(). Next: theme_data.h.
#pragma once

#include "ui/foundation/color.h"
#include "ui/material/color/scheme_role.h"
#include "ui/widgets/scopes/media_query.h"

#include <array>
#include <optional>
#include <string_view>

namespace ui::material {

struct ColorScheme {
  Brightness brightness = Brightness::light;
  Color primary, onPrimary, primaryContainer, onPrimaryContainer;
  Color secondary, onSecondary, secondaryContainer, onSecondaryContainer;
  Color tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
  Color error, onError, errorContainer, onErrorContainer;
  Color surface, onSurface, onSurfaceVariant, outline, outlineVariant;
  Color shadow, scrim, inverseSurface, onInverseSurface, inversePrimary, surfaceTint;
  Color primaryFixed, primaryFixedDim, onPrimaryFixed, onPrimaryFixedVariant;
  Color secondaryFixed, secondaryFixedDim, onSecondaryFixed, onSecondaryFixedVariant;
  Color tertiaryFixed, tertiaryFixedDim, onTertiaryFixed, onTertiaryFixedVariant;
  Color surfaceBright, surfaceDim, surfaceContainer, surfaceContainerLow;
  Color surfaceContainerLowest, surfaceContainerHigh, surfaceContainerHighest;

  // The tonal-spot scheme of `seed`, every role computed by our own
  // implementation of the material colour system.
  static ColorScheme fromSeed(Color seed, Brightness brightness = Brightness::light, double contrastLevel = 0.0);
  // The material 3 baseline (seeded with 0xFF6750A4).
  static ColorScheme light() { return fromSeed(Color(0xFF6750A4), Brightness::light); }
  static ColorScheme dark() { return fromSeed(Color(0xFF6750A4), Brightness::dark); }
  // The material 2 baseline palettes (deep purple and teal).
  static ColorScheme material2Light();
  static ColorScheme material2Dark();

  // A scheme from the roles given; each role left unset falls back to its
  // nearest given relative (a container to its accent, surface containers to
  // the surface, outline to onSurface, shadow and scrim to black...). The
  // eight base roles (primary, secondary, error, surface and their "on"
  // colours) fall back to the baseline of the brightness.
  using Roles = std::array<std::optional<Color>, kSchemeRoleCount>;
  static ColorScheme fromRoles(Brightness brightness, const Roles& roles);

  Color role(SchemeRole r) const;
  Color& role(SchemeRole r);
  // The scheme with one role replaced.
  ColorScheme withRole(SchemeRole r, Color c) const;

  // Role by role; the brightness switches at the midpoint.
  static ColorScheme lerp(const ColorScheme& a, const ColorScheme& b, double t);
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

// The role of a name in snake case ("on_primary_container"), as themes
// spell them; nullopt for an unknown name.
std::optional<SchemeRole> schemeRoleFromSnakeCase(std::string_view name);

}  // namespace ui::material
