// The look of a button as values per interaction state: colours, elevation,
// padding, sizes, side, shape, cursor, text and icon style. A button merges
// its own style over its theme's over the defaults of its kind, field by
// field, and resolves the result against its current states.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/theme/visual_density.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"
#include "ui/scheduler/clock.h"
#include "ui/text/text_style.h"

#include <optional>
#include <tuple>

namespace ui::material {

// Whether a small button still answers taps in a 48 x 48 area.
enum class MaterialTapTargetSize { padded, shrinkWrap };

struct ButtonStyle {
  WidgetStateProperty<TextStyle> textStyle = {};
  WidgetStateProperty<Color> backgroundColor = {};
  WidgetStateProperty<Color> foregroundColor = {};
  WidgetStateProperty<Color> overlayColor = {};
  WidgetStateProperty<Color> shadowColor = {};
  WidgetStateProperty<Color> surfaceTintColor = {};
  WidgetStateProperty<double> elevation = {};
  WidgetStateProperty<EdgeInsets> padding = {};
  WidgetStateProperty<Size> minimumSize = {};
  WidgetStateProperty<Size> fixedSize = {};
  WidgetStateProperty<Size> maximumSize = {};
  WidgetStateProperty<Color> iconColor = {};
  WidgetStateProperty<double> iconSize = {};
  WidgetStateProperty<BorderSide> side = {};
  WidgetStateProperty<ShapeBorder> shape = {};
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<VisualDensity> visualDensity = {};
  std::optional<MaterialTapTargetSize> tapTargetSize = {};
  std::optional<Duration> animationDuration = {};
  std::optional<bool> enableFeedback = {};
  std::optional<AlignmentGeometry> alignment = {};

  // This style with the fields it leaves unset taken from `fallback`.
  ButtonStyle merge(const ButtonStyle& fallback) const;

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.textStyle, s.backgroundColor, s.foregroundColor, s.overlayColor, s.shadowColor,
                    s.surfaceTintColor, s.elevation, s.padding, s.minimumSize, s.fixedSize, s.maximumSize,
                    s.iconColor, s.iconSize, s.side, s.shape, s.mouseCursor, s.visualDensity, s.tapTargetSize,
                    s.animationDuration, s.enableFeedback, s.alignment);
  }
  static ButtonStyle lerp(const ButtonStyle& a, const ButtonStyle& b, double t);
  friend bool operator==(const ButtonStyle&, const ButtonStyle&) = default;
};

}  // namespace ui::material
