// Text buttons: a style merged under each button's own. Unset fields fall back
// to the component's defaults.
#pragma once

#include "ui/material/buttons/button_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct TextButtonThemeData {
  std::optional<ButtonStyle> style = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.style);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  TextButtonThemeData merge(const TextButtonThemeData& fallback) const;
  static TextButtonThemeData lerp(const TextButtonThemeData& a, const TextButtonThemeData& b, double t);
  friend bool operator==(const TextButtonThemeData&, const TextButtonThemeData&) = default;
};

}  // namespace ui::material
