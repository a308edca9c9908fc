// Dividers: line colour and thickness, the space they take, indents at either
// end. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct DividerThemeData {
  std::optional<Color> color = {};
  std::optional<double> space = {};
  std::optional<double> thickness = {};
  std::optional<double> indent = {};
  std::optional<double> endIndent = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.color, s.space, s.thickness, s.indent, s.endIndent);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  DividerThemeData merge(const DividerThemeData& fallback) const;
  static DividerThemeData lerp(const DividerThemeData& a, const DividerThemeData& b, double t);
  friend bool operator==(const DividerThemeData&, const DividerThemeData&) = default;
};

}  // namespace ui::material
