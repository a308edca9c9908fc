// Bottom sheets: surface, shape, drag handle, size limits and barrier. Unset
// fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/foundation/color.h"
#include "ui/foundation/geometry.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct BottomSheetThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<bool> showDragHandle = {};
  std::optional<Clip> clipBehavior = {};
  std::optional<BoxConstraints> constraints = {};
  std::optional<Color> modalBarrierColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> dragHandleColor = {};
  std::optional<Size> dragHandleSize = {};
  std::optional<double> elevation = {};
  std::optional<double> modalElevation = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.surfaceTintColor, s.shape, s.showDragHandle, s.clipBehavior, s.constraints,
                    s.modalBarrierColor, s.shadowColor, s.dragHandleColor, s.dragHandleSize, s.elevation,
                    s.modalElevation);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  BottomSheetThemeData merge(const BottomSheetThemeData& fallback) const;
  static BottomSheetThemeData lerp(const BottomSheetThemeData& a, const BottomSheetThemeData& b, double t);
  friend bool operator==(const BottomSheetThemeData&, const BottomSheetThemeData&) = default;
};

}  // namespace ui::material
