// Segmented buttons: the style of the segments and the icon of a selected one.
// Unset fields fall back to the component's defaults.
#pragma once

#include "ui/material/buttons/button_style.h"
#include "ui/painting/icon_data.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct SegmentedButtonThemeData {
  std::optional<ButtonStyle> style = {};
  std::optional<IconData> selectedIcon = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.style, s.selectedIcon);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  SegmentedButtonThemeData merge(const SegmentedButtonThemeData& fallback) const;
  static SegmentedButtonThemeData lerp(const SegmentedButtonThemeData& a, const SegmentedButtonThemeData& b,
                                       double t);
  friend bool operator==(const SegmentedButtonThemeData&, const SegmentedButtonThemeData&) = default;
};

}  // namespace ui::material
