// The named colours of the colour grammar: the plain colours (white54...), the
// material swatches and accents of the 2014 palette with their shades, and the
// iOS-style system colours with their light, dark and high-contrast variants.
// Names are in lower case. Used by colors.cpp.
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/color.h"

namespace tundel {

// One iOS-style system colour in its four appearances.
struct DynamicColor {
  ui::Color light;
  ui::Color dark;
  ui::Color highContrastLight;
  ui::Color highContrastDark;
  ui::Color resolve(bool dark, bool highContrast) const {
    if (highContrast) return dark ? highContrastDark : highContrastLight;
    return dark ? this->dark : light;
  }
  friend bool operator==(const DynamicColor&, const DynamicColor&) = default;
};

// "white54", "black", "transparent"... by the whole lower-case text.
std::optional<ui::Color> plainColor(std::string_view name);
// A material swatch ("red"...): `shade` when the swatch has it, else shade 500.
std::optional<ui::Color> materialColor(std::string_view name, int shade);
// A material accent ("redaccent"...): shade 100, 200, 400 or 700 when given,
// else the accent's 200.
std::optional<ui::Color> materialAccentColor(std::string_view name, int shade);
// An iOS-style system colour ("systemblue", "activeblue"...).
std::optional<DynamicColor> systemColor(std::string_view name);

}  // namespace tundel
