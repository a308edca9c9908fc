// Button style maps: plain values and state maps, the caller's defaults,
// and a side without a colour.
#include "tundel/utils/button_style.h"

#include "tests/tundel/models/model_test_support.h"
#include "tundel/theme/theme_colors.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::wire;
using ui::Color;
using ui::WidgetState;
using ui::WidgetStates;

// Expected results for colour names: the tests below require "red" to parse to kRed and "blue" to
// kBlue.
constexpr Color kRed = Color(0xFFF44336);
constexpr Color kBlue = Color(0xFF2196F3);

// Anything but a JSON object yields std::nullopt even when defaults are passed, so defaults alone
// never produce a style.
TEST(ButtonStyles, NullOrANonMapIsNoStyleAndIgnoresTheDefaults) {
  const ButtonStyleDefaults defaults{.foregroundColor = kRed, .elevation = 1};
  for (const char* json : {"null", "3", R"("red")"})
    EXPECT_EQ(parseButtonStyle(wire(json), nullptr, defaults), std::nullopt) << json;
}

TEST(ButtonStyles, PlainValuesAndStateMaps) {
  // No scheme colours (nullptr) and no defaults are given, so every field comes from the map or
  // stays unset.
  const auto style = parseButtonStyle(wire(R"({"color": "red", "bgcolor": {"hovered": "red", "default": "blue"},
      "elevation": {"pressed": 6}, "padding": 4, "icon_size": 30, "enable_feedback": false,
      "visual_density": "compact", "animation_duration": 300, "text_style": {"size": 20},
      "alignment": {"x": 1, "y": 0}, "fixed_size": {"width": 10, "height": 20}})"),
                                      nullptr);
  ASSERT_TRUE(style);
  // A plain value applies in every state, so a pressed button gets the same foreground as an idle
  // one.
  EXPECT_EQ(style->foregroundColor.resolve({WidgetState::pressed}), kRed);
  // iconColor is only filled from a foreground default, and none was passed here.
  EXPECT_EQ(style->iconColor.isSet(), false) << "no foreground default given";
  EXPECT_EQ(style->backgroundColor.resolve({WidgetState::hovered}), kRed);
  EXPECT_EQ(style->backgroundColor.resolve({}), kBlue);
  // A state map without a "default" key resolves only in the states it names; other states give
  // std::nullopt.
  EXPECT_EQ(style->elevation.resolve({WidgetState::pressed}), 6);
  EXPECT_EQ(style->elevation.resolve({}), std::nullopt);
  // A bare number for padding means equal insets on all four sides.
  EXPECT_EQ(style->padding.resolve({}), ui::EdgeInsets::all(4));
  EXPECT_EQ(style->iconSize.resolve({}), 30);
  EXPECT_EQ(style->enableFeedback, false);
  EXPECT_EQ(style->visualDensity, ui::material::VisualDensity::compact());
  // animation_duration is read as milliseconds: 300 becomes 300 ms.
  EXPECT_EQ(style->animationDuration, std::chrono::milliseconds(300));
  ASSERT_TRUE(style->textStyle.resolve({}));
  EXPECT_EQ(style->textStyle.resolve({})->fontSize, 20);
  EXPECT_FALSE(style->textStyle.resolve({})->inherit) << "the button merges the label style itself";
  EXPECT_EQ(style->fixedSize.resolve({}), ui::Size(10, 20));
  // Keys the map never names stay unset rather than taking a value.
  EXPECT_FALSE(style->shape.isSet());
  EXPECT_FALSE(style->mouseCursor.isSet());
}

TEST(ButtonStyles, DefaultsFillWhatTheMapLeavesOut) {
  const ButtonStyleDefaults defaults{.foregroundColor = kRed,
                                     .backgroundColor = kBlue,
                                     .elevation = 1,
                                     .padding = ui::EdgeInsets::all(8)};
  // The map names only a hovered elevation, so every other field and state comes from defaults.
  const auto style = parseButtonStyle(wire(R"({"elevation": {"hovered": 3}})"), nullptr, defaults);
  ASSERT_TRUE(style);
  EXPECT_EQ(style->foregroundColor.resolve({}), kRed);
  EXPECT_EQ(style->iconColor.resolve({}), kRed) << "the icon takes the foreground default";
  // A default applies across all states, including hovered, when the map gives no value for the
  // field.
  EXPECT_EQ(style->backgroundColor.resolve({WidgetState::hovered}), kBlue);
  EXPECT_EQ(style->elevation.resolve({WidgetState::hovered}), 3);
  EXPECT_EQ(style->elevation.resolve({}), 1) << "a state map falls back to the default";
  EXPECT_EQ(style->padding.resolve({}), ui::EdgeInsets::all(8));
  // overlayColor has no default among the fields passed, so it stays unset.
  EXPECT_FALSE(style->overlayColor.isSet());
}

TEST(ButtonStyles, ASideWithoutAColourTakesTheOutline) {
  ui::material::ColorScheme scheme = ui::material::ColorScheme::light();
  scheme.outline = Color(0xFF123456);
  // SchemeColors wraps the scheme so the parser can read the outline colour.
  const SchemeColors colors(scheme);
  // The side names a width but no colour, so its colour is taken from scheme.outline.
  const auto style = parseButtonStyle(wire(R"({"side": {"width": 3}})"), &colors);
  ASSERT_TRUE(style);
  const auto side = style->side.resolve({});
  ASSERT_TRUE(side);
  EXPECT_EQ(side->color, Color(0xFF123456));
  EXPECT_EQ(side->width, 3);
  // A colour given inside a state map wins over the outline fallback for that state.
  const auto red = parseButtonStyle(wire(R"({"side": {"hovered": {"width": 2, "color": "red"}}})"), &colors);
  EXPECT_EQ(red->side.resolve({WidgetState::hovered})->color, kRed);
}

}  // namespace
}  // namespace tundel
