// Dialogs: surface colours, elevation, shape, text styles, placement, padding
// and barrier. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct DialogThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<Color> iconColor = {};
  std::optional<double> elevation = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<TextStyle> titleTextStyle = {};
  std::optional<TextStyle> contentTextStyle = {};
  std::optional<AlignmentGeometry> alignment = {};
  std::optional<EdgeInsets> actionsPadding = {};
  std::optional<Clip> clipBehavior = {};
  std::optional<Color> barrierColor = {};
  std::optional<EdgeInsets> insetPadding = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.shadowColor, s.surfaceTintColor, s.iconColor, s.elevation, s.shape,
                    s.titleTextStyle, s.contentTextStyle, s.alignment, s.actionsPadding, s.clipBehavior,
                    s.barrierColor, s.insetPadding);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  DialogThemeData merge(const DialogThemeData& fallback) const;
  static DialogThemeData lerp(const DialogThemeData& a, const DialogThemeData& b, double t);
  friend bool operator==(const DialogThemeData&, const DialogThemeData&) = default;
};

}  // namespace ui::material
