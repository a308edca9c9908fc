// The line under the selected tab: its side, insets and corner radius, and
// the options of how the indicator is sized and moves.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/edge_insets.h"
#include "ui/painting/border.h"

namespace ui::material {

enum class TabBarIndicatorSize { tab, label };
enum class TabIndicatorAnimation { linear, elastic };

struct UnderlineTabIndicator {
  BorderSide borderSide = {Color(0xFFFFFFFF), 2};
  EdgeInsets insets = {};
  BorderRadius borderRadius = {};

  static UnderlineTabIndicator lerp(const UnderlineTabIndicator& a, const UnderlineTabIndicator& b, double t) {
    return {BorderSide::lerp(a.borderSide, b.borderSide, t), EdgeInsets::lerp(a.insets, b.insets, t),
            BorderRadius::lerp(a.borderRadius, b.borderRadius, t)};
  }
  friend bool operator==(const UnderlineTabIndicator&, const UnderlineTabIndicator&) = default;
};

}  // namespace ui::material
