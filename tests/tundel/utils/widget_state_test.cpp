/*
 * Tests state-dependent properties. A value is either a single value or a map from widget-state
 * names plus "default" to values, and it is resolved against a set of active states. The cases
 * trace the resolution order and the fallback, what makes a map a state map, how keys are
 * normalised, the typed decoders and getters, and how border sides resolve.
 */
#include "tundel/utils/widget_state.h"

#include <gtest/gtest.h>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/icons.h"

namespace tundel {
namespace {

using test::wire;
using ui::Color;
using ui::WidgetState;
using ui::WidgetStates;

// kRed is what "red" decodes to, as in the text style tests.
constexpr Color kRed(0xFFF44336), kBlue(0xFF2196F3), kGreen(0xFF4CAF50), kBlack(0xFF000000);

TEST(WidgetStateMaps, ResolutionFollowsTheOrderOfTheKeys) {
  const WidgetStates none{}, hovered{WidgetState::hovered}, pressed{WidgetState::pressed},
      both{WidgetState::hovered, WidgetState::pressed}, scrolled{WidgetState::scrolledUnder};
  const Color fallback(0xFF123456);
  // Keys are tried in map order and the first active state wins. With both states active,
  // {"pressed", "hovered"} gives green and the reverse order gives blue. When no state matches and
  // there is no default, the fallback given to the decoder is returned.
  const struct {
    const char* json;
    WidgetStates states;
    std::optional<Color> expected;
  } cases[] = {
      {R"("red")", none, kRed},
      {R"("red")", both, kRed},
      {R"({"hovered": "blue", "default": "red"})", hovered, kBlue},
      {R"({"hovered": "blue", "default": "red"})", none, kRed},
      {R"({"hovered": "blue", "default": "red"})", pressed, kRed},
      {R"({"pressed": "green", "hovered": "blue"})", both, kGreen},
      {R"({"hovered": "blue", "pressed": "green"})", both, kBlue},
      {R"({"pressed": "green", "hovered": "blue"})", none, fallback},
      {R"({"scrolledUnder": "black"})", scrolled, kBlack},
      // The first active state decides even when its value names no colour:
      // neither a later state nor the default entry stands in for it.
      {R"({"hovered": "nocolour", "default": "red"})", hovered, fallback},
      {R"({"hovered": "nocolour", "pressed": "green"})", both, fallback},
      {R"({"hovered": "nocolour", "default": "red"})", none, kRed},
      {R"({"default": "nocolour"})", none, fallback},
      {R"({})", none, fallback},
  };
  for (const auto& c : cases) {
    auto property = parseWidgetStateColor(wire(c.json), nullptr, fallback);
    ASSERT_TRUE(property) << c.json;
    EXPECT_EQ(property->resolve(c.states), c.expected) << c.json;
  }
  // A null value gives no property at all, not one that resolves to the fallback.
  EXPECT_FALSE(parseWidgetStateColor(Value(), nullptr));
}

TEST(WidgetStateMaps, MapsWithOtherKeysArePlainValues) {
  // "size" is no state name: the whole map is one value (e.g. a text style).
  auto plain = getWidgetStateProperty<ValueMap>(wire(R"({"size": 12})"), [](const Value& v) -> std::optional<ValueMap> {
    if (auto m = v.asMap()) return *m;
    return std::nullopt;
  });
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain->entries().size(), 1u);
  EXPECT_EQ(plain->entries()[0].key, "default");
  EXPECT_EQ(Value(*plain->resolve({WidgetState::hovered})), wire(R"({"size": 12})"));

  // Keys must be spelled as listed to make a state map; once one, they are
  // trimmed and lower-cased.
  auto spaced = parseWidgetStateDouble(wire(R"({" hovered": 2, "default": 1})"));
  EXPECT_EQ(spaced->entries()[0].key, "default");
  // The key is stored as "scrolledunder", yet it still resolves for WidgetState::scrolledUnder.
  auto state = parseWidgetStateDouble(wire(R"({"scrolledUnder": 2, "default": 1})"));
  EXPECT_EQ(state->entries()[0].key, "scrolledunder");
  EXPECT_EQ(state->resolve({WidgetState::scrolledUnder}), 2);
}

TEST(WidgetStateMaps, TypedForms) {
  // The number 4 becomes EdgeInsets::all(4). A width/height map and a "_type" map are read as
  // plain values, and the cursor name "Click" matches despite its case.
  EXPECT_EQ(parseWidgetStateEdgeInsets(wire(R"({"pressed": 4, "default": 8})"))->resolve({WidgetState::pressed}),
            ui::EdgeInsets::all(4));
  EXPECT_EQ(parseWidgetStateBool(wire(R"({"disabled": true, "default": false})"))->resolve({WidgetState::disabled}),
            true);
  EXPECT_EQ(parseWidgetStateSize(wire(R"({"width": 3, "height": 4})"))->resolve({}), (ui::Size{3, 4}));
  EXPECT_EQ(parseWidgetStateMouseCursor(wire(R"({"hovered": "Click"})"))->resolve({WidgetState::hovered}),
            ui::MouseCursor(ui::SystemMouseCursor::click));
  EXPECT_EQ(parseWidgetStateOutlinedBorder(wire(R"({"_type": "stadium"})"), nullptr)->resolve({}),
            ui::ShapeBorder::stadium());
  // 0x20003 is the iOS-style set's "airplane".
  auto icon = parseWidgetStateIcon(wire(R"({"selected": 65536, "default": 131075})"), iconDataForCode);
  ASSERT_TRUE(icon->resolve({WidgetState::selected}) && icon->resolve({}));
  EXPECT_EQ(icon->resolve({WidgetState::selected})->glyphText, "abc");
  EXPECT_EQ(icon->resolve({})->glyphText, "airplane");

  test::RecordingSession session;
  // The getters read from control properties. The "elevation" default is the string "1", which
  // resolves to 1.
  auto control = session.build(R"({"_c": "NavigationBar", "_i": 2, "bar_shape": {"_type": "circle"},
      "elevation": {"hovered": 4, "default": "1"}})");
  EXPECT_EQ(getWidgetStateOutlinedBorder(*control, nullptr)->resolve({}), ui::ShapeBorder::circle());
  EXPECT_EQ(getWidgetStateDouble(*control, "elevation")->resolve({}), 1);
}

TEST(WidgetStateMaps, BorderSides) {
  const ui::BorderSide red2{.color = kRed, .width = 2};
  // A plain side map applies in every state. "Focused " with a capital and a trailing space still
  // matches focused. A state map with no active entry and no default, or a non-map such as "red",
  // resolves to BorderSide::none().
  const struct {
    const char* json;
    WidgetStates states;
    ui::BorderSide expected;
  } cases[] = {
      {R"({"color": "red", "width": 2})", {WidgetState::focused}, red2},
      {R"({"width": 2})", {}, ui::BorderSide{.width = 2}},
      {R"({"Focused ": {"color": "red", "width": 2}})", {WidgetState::focused}, red2},
      {R"({"focused": {"color": "red", "width": 2}})", {}, ui::BorderSide::none()},
      {R"({"focused": {"width": 1}, "default": {"color": "red", "width": 2}})", {}, red2},
      {R"({})", {WidgetState::hovered}, ui::BorderSide::none()},
      {R"("red")", {}, ui::BorderSide::none()},
  };
  for (const auto& c : cases) {
    auto sides = parseWidgetStateBorderSide(wire(c.json), nullptr);
    ASSERT_TRUE(sides) << c.json;
    EXPECT_EQ(sides->resolve(c.states), c.expected) << c.json;
  }
  EXPECT_FALSE(parseWidgetStateBorderSide(Value(), nullptr));
  // plainSide is the default-constructed side, with no fields set.
  EXPECT_EQ(WidgetStateBorderSide::plainSide(), ui::BorderSide{});
}

}  // namespace
}  // namespace tundel
