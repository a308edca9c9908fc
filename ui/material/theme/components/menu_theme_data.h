// Menus (cascading menus and menu bars): the menu style. Unset fields fall back
// to the component's defaults.
#pragma once

#include "ui/material/theme/menu_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct MenuThemeData {
  std::optional<MenuStyle> style = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.style);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  MenuThemeData merge(const MenuThemeData& fallback) const;
  static MenuThemeData lerp(const MenuThemeData& a, const MenuThemeData& b, double t);
  friend bool operator==(const MenuThemeData&, const MenuThemeData&) = default;
};

}  // namespace ui::material
