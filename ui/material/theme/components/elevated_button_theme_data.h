// Elevated buttons: a style merged under each button's own. Unset fields fall
// back to the component's defaults.
#pragma once

#include "ui/material/buttons/button_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct ElevatedButtonThemeData {
  std::optional<ButtonStyle> style = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.style);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  ElevatedButtonThemeData merge(const ElevatedButtonThemeData& fallback) const;
  static ElevatedButtonThemeData lerp(const ElevatedButtonThemeData& a, const ElevatedButtonThemeData& b, double t);
  friend bool operator==(const ElevatedButtonThemeData&, const ElevatedButtonThemeData&) = default;
};

}  // namespace ui::material
