// Filled (and filled tonal) buttons: a style merged under each button's own.
// Unset fields fall back to the component's defaults.
#pragma once

#include "ui/material/buttons/button_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct FilledButtonThemeData {
  std::optional<ButtonStyle> style = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.style);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  FilledButtonThemeData merge(const FilledButtonThemeData& fallback) const;
  static FilledButtonThemeData lerp(const FilledButtonThemeData& a, const FilledButtonThemeData& b, double t);
  friend bool operator==(const FilledButtonThemeData&, const FilledButtonThemeData&) = default;
};

}  // namespace ui::material
