// Text selection: the cursor, selection highlight and handle colours. Unset
// fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct TextSelectionThemeData {
  std::optional<Color> cursorColor = {};
  std::optional<Color> selectionColor = {};
  std::optional<Color> selectionHandleColor = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.cursorColor, s.selectionColor, s.selectionHandleColor);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  TextSelectionThemeData merge(const TextSelectionThemeData& fallback) const;
  static TextSelectionThemeData lerp(const TextSelectionThemeData& a, const TextSelectionThemeData& b, double t);
  friend bool operator==(const TextSelectionThemeData&, const TextSelectionThemeData&) = default;
};

}  // namespace ui::material
