/*
 * Gives the icon theme its full set of defaults and hands merge and lerp to the generic helpers of
 * theme_fields.h.
 */
#include "ui/material/theme/icon_theme_data.h"

#include "ui/material/theme/theme_fields.h"

namespace ui::material {

IconThemeData IconThemeData::fallback() {
  // Sets all nine members, so fallback().merge(theme) ends with every icon field set. Shadows is
  // an empty list, not nullopt.
  return {.color = Color(0xFF000000),
          .applyTextScaling = false,
          .fill = 0.0,
          .opacity = 1.0,
          .size = 24.0,
          .opticalSize = 48.0,
          .grade = 0.0,
          .weight = 400.0,
          .shadows = std::vector<BoxShadow>{}};
}

IconThemeData IconThemeData::merge(const IconThemeData& other) const { return mergeFields(other, *this); }

IconThemeData IconThemeData::lerp(const IconThemeData& a, const IconThemeData& b, double t) {
  return lerpFields(a, b, t);
}

}  // namespace ui::material
