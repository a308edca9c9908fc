// Gradients from property values (linear, radial, sweep; colours, stops,
// rotation, tile mode), the rotation matrix canvas paints use, and colour
// interpolation along a gradient for charts. Read next: colors.h, alignment.h.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/foundation/color.h"
#include "ui/foundation/geometry.h"
#include "ui/painting/gradient.h"

namespace tundel {

class Control;
class ThemeColors;
class Value;

// A map with "_type" "linear", "radial" or "sweep"; any other type (or a
// non-map) gives the default. Throws DecodeError when "colors" is not a list or
// one of its colours names no colour.
std::optional<ui::Gradient> parseGradient(const Value& value, const ThemeColors* theme,
                                          std::optional<ui::Gradient> defaultValue = std::nullopt);
std::optional<ui::Gradient> getGradient(const Control& control, std::string_view name, const ThemeColors* theme);

// The column-major 4x4 matrix that rotates a gradient by the angle about the
// centre of `rect`; nothing for null or a non-number.
std::optional<std::array<double, 16>> parseRotationToMatrix4(const Value& value, const ui::Rect& rect);

// The gradient's stops when there is one per colour, else evenly spaced stops
// i / (n - 1). Throws DecodeError "\"colors\" must have length > 1." when
// evenly spaced stops are needed for fewer than two colours.
std::vector<double> getSafeColorStops(const ui::Gradient& gradient);
// The colour at `t` along `colors` placed at `stops` (stops (i + 1) / n when
// the counts differ); transparent for no colours.
ui::Color lerpGradient(const std::vector<ui::Color>& colors, std::vector<double> stops, double t);

}  // namespace tundel
