// Outlined buttons: a style merged under each button's own. Unset fields fall
// back to the component's defaults.
#pragma once

#include "ui/material/buttons/button_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct OutlinedButtonThemeData {
  std::optional<ButtonStyle> style = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.style);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  OutlinedButtonThemeData merge(const OutlinedButtonThemeData& fallback) const;
  static OutlinedButtonThemeData lerp(const OutlinedButtonThemeData& a, const OutlinedButtonThemeData& b, double t);
  friend bool operator==(const OutlinedButtonThemeData&, const OutlinedButtonThemeData&) = default;
};

}  // namespace ui::material
