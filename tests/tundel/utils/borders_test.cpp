#include "tundel/utils/borders.h"

#include <gtest/gtest.h>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/colors.h"

namespace tundel {
namespace {

using test::wire;
using ui::BorderSide;
using ui::Color;

class PrimaryOnly final : public ThemeColors {
 public:
  std::optional<Color> role(ColorRole role) const override {
    if (role == ColorRole::primary) return Color(0xFF3366CC);
    return std::nullopt;
  }
};

TEST(BorderDecoders, RadiiFromNumbersAndCornerMaps) {
  EXPECT_EQ(parseBorderRadius(wire("10")), ui::BorderRadius::circular(10));
  EXPECT_EQ(parseBorderRadius(wire(R"({"top_left": 4, "bottom_right": "2"})")),
            (ui::BorderRadius{.topLeft = ui::Radius::circular(4), .bottomRight = ui::Radius::circular(2)}));
  EXPECT_EQ(parseBorderRadius(wire("\"round\"")), std::nullopt);
  EXPECT_EQ(parseRadius(wire("3")), ui::Radius::circular(3));
  EXPECT_EQ(parseRadius(wire("{}")), std::nullopt);
}

TEST(BorderDecoders, SidesTakeTheirDefaults) {
  const Color green(0xFF00FF00);  // the caller's side colour
  const struct {
    const char* json;
    BorderSide expected;
  } cases[] = {
      {"{}", BorderSide{.color = green}},
      {R"({"width": 2})", BorderSide{.color = green, .width = 2}},
      {R"({"color": "red", "width": 3, "stroke_align": 1, "style": "solid"})",
       BorderSide{.color = Color(0xFFF44336), .width = 3, .strokeAlign = 1}},
      {R"({"style": "NONE"})", BorderSide{.color = green, .style = ui::BorderStyle::none}},
      {R"({"color": "nothing"})", BorderSide{.color = green}},
      {R"({"width": -4})", BorderSide{.color = green, .width = 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(parseBorderSide(wire(c.json), nullptr, green), c.expected) << c.json;
  // Without a caller's colour the side is black.
  EXPECT_EQ(parseBorderSide(wire("{}"), nullptr), BorderSide{});
  EXPECT_EQ(parseBorderSide(wire("2"), nullptr), std::nullopt);
  const PrimaryOnly theme;
  EXPECT_EQ(parseBorderSide(wire(R"({"color": "primary"})"), &theme)->color, Color(0xFF3366CC));
}

TEST(BorderDecoders, BordersHaveNoSideWhereNoneIsGiven) {
  auto border = parseBorder(wire(R"({"top": {"width": 2}, "left": {}})"), nullptr);
  ASSERT_TRUE(border);
  EXPECT_EQ(border->top, (BorderSide{.width = 2}));
  EXPECT_EQ(border->left, BorderSide{});
  EXPECT_TRUE(border->right.isNone());
  EXPECT_TRUE(border->bottom.isNone());
}

TEST(BorderDecoders, OutlinedShapesByType) {
  const BorderSide red{.color = Color(0xFFF44336), .width = 2};
  const ui::BorderRadius r8 = ui::BorderRadius::circular(8);
  const struct {
    const char* json;
    std::optional<ui::ShapeBorder> expected;
  } cases[] = {
      {R"({"_type": "roundedRectangle", "radius": 8, "side": {"color": "red", "width": 2}})",
       ui::ShapeBorder::roundedRectangle(r8, red)},
      {R"({"_type": "STADIUM"})", ui::ShapeBorder::stadium()},
      {R"({"_type": "circle", "eccentricity": 0.5})", ui::ShapeBorder::circle(BorderSide::none(), 0.5)},
      {R"({"_type": "beveledrectangle", "radius": 8})", ui::ShapeBorder::beveled(r8)},
      {R"({"_type": "continuousRectangle", "radius": 8})", ui::ShapeBorder::continuous(r8)},
      {R"({"_type": "star"})", std::nullopt},
      {R"({"radius": 8})", std::nullopt},
      {R"("stadium")", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseOutlinedBorder(wire(c.json), nullptr), c.expected) << c.json;
}

TEST(BorderDecoders, LegacyInputBorders) {
  test::RecordingSession session;
  const PrimaryOnly theme;
  const struct {
    const char* json;
    BorderSide unfocused;
    BorderSide focused;
  } cases[] = {
      {R"({"_c": "TextField", "_i": 1})", BorderSide{}, BorderSide{.color = Color(0xFF3366CC), .width = 2}},
      {R"({"_c": "TextField", "_i": 2, "border_width": 0, "border_color": "red"})", BorderSide::none(),
       BorderSide::none()},
      {R"({"_c": "TextField", "_i": 3, "border_color": "red", "focused_border_width": 3})",
       BorderSide{.color = Color(0xFFF44336)}, BorderSide{.color = Color(0xFFF44336), .width = 3}},
      {R"({"_c": "TextField", "_i": 4, "border_width": 2, "focused_border_color": "blue"})", BorderSide{.width = 2},
       BorderSide{.color = Color(0xFF2196F3), .width = 2}},
  };
  for (const auto& c : cases) {
    auto sides = getLegacyBorderSides(*session.build(c.json), &theme);
    EXPECT_EQ(sides.unfocused, c.unfocused) << c.json;
    EXPECT_EQ(sides.focused, c.focused) << c.json;
  }
}

}  // namespace
}  // namespace tundel
