// Matching of wire and API names (curve, cursor and enumeration names):
// ASCII letters compare without regard to case, everything else exactly.
#pragma once

#include <string_view>

namespace ui {

// hard_edge is not hardEdge; HardEdge is hardedge.
constexpr bool namesEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace ui
