// How the material colour system derives one scheme role: which palette, the
// tone it asks for in light and dark schemes, what it is drawn on and the
// contrast it must keep against that, and the partner it keeps a tone gap
// to. dynamic_scheme.cpp resolves these; material_roles.cpp lists them.
#pragma once

#include "ui/material/color/scheme_role.h"

#include <optional>

namespace ui::material {

enum class PaletteKind : uint8_t { primary, secondary, tertiary, neutral, neutralVariant, error };

// A value per contrast level: reduced (-1), normal (0), medium (0.5), high (1).
struct ContrastCurve {
  double low = 0;
  double normal = 0;
  double medium = 0;
  double high = 0;

  static constexpr ContrastCurve constant(double v) { return {v, v, v, v}; }
  double at(double contrastLevel) const;
};

enum class TonePolarity : uint8_t { darker, lighter, nearer, farther };

// Two roles that keep at least `delta` tones apart; roleA goes nearer to or
// farther from the background according to the polarity.
struct ToneDeltaPair {
  SchemeRole roleA;
  SchemeRole roleB;
  double delta = 0;
  TonePolarity polarity = TonePolarity::nearer;
  bool stayTogether = false;
};

// The background a role is drawn on: another role, or the scheme's most
// prominent surface (bright in dark schemes, dim in light ones).
struct RoleBackground {
  bool highestSurface = false;
  SchemeRole role = SchemeRole::surface;
};

struct RoleRule {
  PaletteKind palette = PaletteKind::neutral;
  ContrastCurve lightTone = {};
  ContrastCurve darkTone = {};
  bool isBackground = false;
  std::optional<RoleBackground> background = {};
  std::optional<RoleBackground> secondBackground = {};
  ContrastCurve contrast = {};
  std::optional<ToneDeltaPair> toneDeltaPair = {};
};

// The rule of each role in the default (2021) material colour system.
const RoleRule& materialRoleRule(SchemeRole role);

}  // namespace ui::material
