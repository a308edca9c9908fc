// What an icon looks like where the icon widget does not say: colour, size,
// opacity, the variable-font axes of the material symbols and shadows.
#pragma once

#include "ui/foundation/color.h"
#include "ui/painting/box_decoration.h"

#include <optional>
#include <tuple>
#include <vector>

namespace ui::material {

struct IconThemeData {
  std::optional<Color> color = {};
  std::optional<bool> applyTextScaling = {};
  std::optional<double> fill = {};  // 0..1
  std::optional<double> opacity = {};
  std::optional<double> size = {};
  std::optional<double> opticalSize = {};
  std::optional<double> grade = {};
  std::optional<double> weight = {};
  std::optional<std::vector<BoxShadow>> shadows = {};

  // The icon's own defaults: 24 px, fully opaque, no fill, weight 400.
  static IconThemeData fallback();
  // Fields set in `other` replace these.
  IconThemeData merge(const IconThemeData& other) const;

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.color, s.applyTextScaling, s.fill, s.opacity, s.size, s.opticalSize, s.grade, s.weight,
                    s.shadows);
  }
  static IconThemeData lerp(const IconThemeData& a, const IconThemeData& b, double t);
  friend bool operator==(const IconThemeData&, const IconThemeData&) = default;
};

}  // namespace ui::material
