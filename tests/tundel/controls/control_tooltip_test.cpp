/*
 * Tests how parseTooltip reads a tooltip from wire values. A plain string becomes the message,
 * with an 800 ms wait and no decoration. A map sets the fields it names, and a bare number gives
 * no tooltip. A decoration appears only when bgcolor or decoration is given. It starts from a base
 * box with radius 4 whose colour depends on the dark flag, and the decoration's own values
 * override the top-level bgcolor.
 */
#include "tundel/controls/control_tooltip.h"

#include "tests/tundel/models/model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using namespace std::chrono_literals;
using test::wire;

TEST(ControlTooltip, MessagesAndMaps) {
  const auto plain = parseTooltip(wire(R"("Hi")"), nullptr);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->message, "Hi");
  EXPECT_EQ(plain->waitDuration, 800ms);
  EXPECT_FALSE(plain->decoration);

  const auto map = parseTooltip(wire(R"({"message": "Hi", "wait_duration": 100, "tap_to_dismiss": false,
      "trigger_mode": "LongPress", "padding": 3})"),
                                nullptr);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->waitDuration, 100ms);
  EXPECT_FALSE(map->tapToDismiss);
  EXPECT_EQ(map->triggerMode, TooltipTriggerMode::longPress);
  EXPECT_EQ(map->padding, ui::EdgeInsets::all(3));
  EXPECT_FALSE(map->decoration) << "only \"message\" and others: no decoration of its own";
  EXPECT_FALSE(parseTooltip(wire("3"), nullptr));
}

TEST(ControlTooltip, ADecorationStartsFromTheBaseBox) {
  const struct {
    const char* json;
    bool dark;
    ui::Color color;
    ui::BorderRadius radius;
  } cases[] = {
      {R"({"message": "m", "bgcolor": "red"})", false, ui::Color(0xFFF44336), ui::BorderRadius::circular(4)},
      {R"({"message": "m", "decoration": {}})", false, ui::Color(0xE6616161), ui::BorderRadius::circular(4)},
      {R"({"message": "m", "decoration": {}})", true, ui::Color(0xE6FFFFFF), ui::BorderRadius::circular(4)},
      {R"({"message": "m", "bgcolor": "red", "decoration": {"border_radius": 9, "bgcolor": "blue"}})", false,
       ui::Color(0xFF2196F3), ui::BorderRadius::circular(9)},
  };
  for (const auto& c : cases) {
    const auto tooltip = parseTooltip(wire(c.json), nullptr, c.dark);
    ASSERT_TRUE(tooltip && tooltip->decoration) << c.json;
    EXPECT_EQ(tooltip->decoration->color, c.color) << c.json;
    EXPECT_EQ(tooltip->decoration->borderRadius, ui::BorderRadiusGeometry(c.radius)) << c.json;
  }
}

}  // namespace
}  // namespace tundel
