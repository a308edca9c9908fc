// Icon buttons: a style merged under each button's own. Unset fields fall back
// to the component's defaults.
#pragma once

#include "ui/material/buttons/button_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct IconButtonThemeData {
  std::optional<ButtonStyle> style = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.style);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  IconButtonThemeData merge(const IconButtonThemeData& fallback) const;
  static IconButtonThemeData lerp(const IconButtonThemeData& a, const IconButtonThemeData& b, double t);
  friend bool operator==(const IconButtonThemeData&, const IconButtonThemeData&) = default;
};

}  // namespace ui::material
