// Decoration tweens keep start and end corners on their own side: a
// directional radius blended in right-to-left text rounds the corners it
// names, whether it starts from nothing or from another directional radius.
#include "ui/animation/tween.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(DecorationTween, DirectionalRadiiBlendOnTheirOwnCorners) {
  const BorderRadiusDirectional topStart{.topStart = Radius::circular(20)};
  const BorderRadiusDirectional bottomEnd{.bottomEnd = Radius::circular(20)};
  struct Case {
    const char* name;
    std::optional<BorderRadiusGeometry> from, to;
    // Corners at the halfway point, resolved right to left.
    double topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {"from none", std::nullopt, topStart, 0, 10, 0, 0},
      {"to none", topStart, std::nullopt, 0, 10, 0, 0},
      {"directional to directional", topStart, bottomEnd, 0, 10, 10, 0},
      {"plain to plain", BorderRadius::circular(0), BorderRadius::circular(20), 10, 10, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxDecoration half = lerpValue(BoxDecoration{.borderRadius = c.from}, BoxDecoration{.borderRadius = c.to},
                                         0.5);
    ASSERT_TRUE(half.borderRadius.has_value());
    const BorderRadius r = half.borderRadius->resolve(TextDirection::rtl);
    EXPECT_EQ(r.topLeft.x, c.topLeft);
    EXPECT_EQ(r.topRight.x, c.topRight);
    EXPECT_EQ(r.bottomLeft.x, c.bottomLeft);
    EXPECT_EQ(r.bottomRight.x, c.bottomRight);
  }
}

}  // namespace
}  // namespace ui
