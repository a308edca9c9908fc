// The resolved look of a progress indicator: the widget's values over the
// progress indicator theme over the defaults of the design (material 3's
// current look with a gap between indicator and track and a stop dot, or
// the 2023 look without them).
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/material/theme/theme_data.h"
#include "ui/painting/paint.h"

#include <optional>

namespace ui::material {

struct ProgressIndicatorStyle {
  Color color;
  Color trackColor;  // transparent: no track
  Color stopIndicatorColor;
  double stopIndicatorRadius = 2;
  double trackGap = 4;
  double strokeWidth = 4;  // circular
  double minHeight = 4;    // linear
  BorderRadius borderRadius;
  StrokeCap strokeCap = StrokeCap::round;
  bool year2023 = false;
};

struct ProgressIndicatorOverrides {
  std::optional<Color> color = {};
  std::optional<Color> trackColor = {};
  std::optional<double> strokeWidth = {};
  std::optional<double> minHeight = {};
  std::optional<double> trackGap = {};
  std::optional<BorderRadius> borderRadius = {};
  std::optional<StrokeCap> strokeCap = {};
  std::optional<bool> year2023 = {};
};

ProgressIndicatorStyle resolveLinearProgressStyle(const ThemeData& theme, const ProgressIndicatorOverrides& o);
ProgressIndicatorStyle resolveCircularProgressStyle(const ThemeData& theme, const ProgressIndicatorOverrides& o,
                                                    bool determinate);

}  // namespace ui::material
