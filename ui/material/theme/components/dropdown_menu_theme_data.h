// Dropdown menus: the menu's style and the field's text style. Unset fields
// fall back to the component's defaults.
#pragma once

#include "ui/material/theme/menu_style.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct DropdownMenuThemeData {
  std::optional<MenuStyle> menuStyle = {};
  std::optional<TextStyle> textStyle = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.menuStyle, s.textStyle);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  DropdownMenuThemeData merge(const DropdownMenuThemeData& fallback) const;
  static DropdownMenuThemeData lerp(const DropdownMenuThemeData& a, const DropdownMenuThemeData& b, double t);
  friend bool operator==(const DropdownMenuThemeData&, const DropdownMenuThemeData&) = default;
};

}  // namespace ui::material
