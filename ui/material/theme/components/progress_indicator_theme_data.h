// Progress indicators: colours of the indicator and tracks, sizes, track gap,
// stop indicator, stroke, and the 2023 look. Unset fields fall back to the
// component's defaults.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/painting/paint.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct ProgressIndicatorThemeData {
  std::optional<Color> color = {};
  std::optional<Color> linearTrackColor = {};
  std::optional<Color> circularTrackColor = {};
  std::optional<Color> refreshBackgroundColor = {};
  std::optional<double> linearMinHeight = {};
  std::optional<BorderRadius> borderRadius = {};
  std::optional<double> trackGap = {};
  std::optional<EdgeInsets> circularTrackPadding = {};
  std::optional<BoxConstraints> constraints = {};
  std::optional<Color> stopIndicatorColor = {};
  std::optional<double> stopIndicatorRadius = {};
  std::optional<double> strokeWidth = {};
  std::optional<double> strokeAlign = {};
  std::optional<StrokeCap> strokeCap = {};
  std::optional<bool> year2023 = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.color, s.linearTrackColor, s.circularTrackColor, s.refreshBackgroundColor, s.linearMinHeight,
                    s.borderRadius, s.trackGap, s.circularTrackPadding, s.constraints, s.stopIndicatorColor,
                    s.stopIndicatorRadius, s.strokeWidth, s.strokeAlign, s.strokeCap, s.year2023);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  ProgressIndicatorThemeData merge(const ProgressIndicatorThemeData& fallback) const;
  static ProgressIndicatorThemeData lerp(const ProgressIndicatorThemeData& a, const ProgressIndicatorThemeData& b,
                                         double t);
  friend bool operator==(const ProgressIndicatorThemeData&, const ProgressIndicatorThemeData&) = default;
};

}  // namespace ui::material
