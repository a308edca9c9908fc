/*
 * Tests the text style decoders. parseTextStyle maps a style map's keys onto ui::TextStyle, and a
 * weight can also add a "wght" font variation. The file also covers state-dependent styles, text
 * theme role names, and text selections that are clamped to the text length and written back to a
 * map.
 */
#include "tundel/utils/text_style.h"

#include "tests/tundel/models/model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::wire;

TEST(TextStyles, WeightsAndTheirVariations) {
  // Each row gives a weight string, the expected fontWeight and the expected "wght" variation.
  // "w500" sets both to 500, "Bold" sets 700 with no variation, and "w950" sets only the
  // variation, to 950. "wide" sets no weight and a variation of 0, while "heavy" sets nothing.
  const struct {
    const char* weight;
    std::optional<int> expected;
    std::optional<double> variation;
  } cases[] = {
      {"w500", 500, 500}, {"W100", 100, 100}, {"Bold", 700, std::nullopt}, {"normal", 400, std::nullopt},
      {"heavy", std::nullopt, std::nullopt}, {"w950", std::nullopt, 950}, {"wide", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const auto style = parseTextStyle(Value(ValueMap{{"weight", c.weight}}), nullptr);
    // The style must decode even when the weight string is unreadable; only the weight fields
    // differ between rows.
    ASSERT_TRUE(style) << c.weight;
    EXPECT_EQ(style->fontWeight, c.expected) << c.weight;
    if (c.variation) {
      EXPECT_EQ(style->fontVariations, (std::vector<ui::FontVariation>{{"wght", *c.variation}})) << c.weight;
    } else {
      EXPECT_FALSE(style->fontVariations) << c.weight;
    }
  }
}

TEST(TextStyles, StyleMapKeys) {
  // The map checks coercions. The string "true" for italic gives italic, and decoration 5 gives
  // underline combined with line-through. The number 3 in the fallback list becomes "3", "red"
  // becomes 0xFFF44336, and "Wavy" matches despite its capital letter.
  const auto style = parseTextStyle(wire(R"({"size": 12, "italic": "true", "decoration": 5, "color": "red",
      "font_family": "Roboto", "font_family_fallback": ["Noto", 3], "height": 1.5, "letter_spacing": 2,
      "decoration_style": "Wavy", "overflow": "ellipsis", "text_baseline": "ideographic",
      "shadow": {"color": "black", "blur_radius": 2}})"),
                                    nullptr);
  ASSERT_TRUE(style);
  EXPECT_EQ(style->fontSize, 12);
  EXPECT_EQ(style->fontStyle, ui::FontStyle::italic);
  EXPECT_EQ(style->decoration, ui::TextDecoration::underline() | ui::TextDecoration::lineThrough());
  EXPECT_EQ(style->color, ui::Color(0xFFF44336));
  EXPECT_EQ(style->fontFamily, "Roboto");
  EXPECT_EQ(style->fontFamilyFallback, (std::vector<std::string>{"Noto", "3"}));
  EXPECT_EQ(style->height, 1.5);
  EXPECT_EQ(style->letterSpacing, 2);
  EXPECT_EQ(style->decorationStyle, ui::TextDecorationStyle::wavy);
  EXPECT_EQ(style->overflow, ui::TextOverflow::ellipsis);
  EXPECT_EQ(style->textBaseline, ui::TextBaseline::ideographic);
  ASSERT_TRUE(style->shadows);
  EXPECT_EQ(style->shadows->size(), 1u);

  // Absent keys stay unset, so the ambient style fills them.
  const auto bare = parseTextStyle(wire(R"({"italic": 1, "decoration": 0})"), nullptr);
  // The number 1 for italic does not count as true, and decoration 0 gives none.
  EXPECT_EQ(bare->fontStyle, ui::FontStyle::normal);
  EXPECT_EQ(bare->decoration, ui::TextDecoration::none());
  EXPECT_FALSE(bare->color);
  EXPECT_FALSE(bare->fontSize);
  // The third argument is a base style. A null value returns it unchanged, here with fontSize 9,
  // while a non-map such as 3 gives no style at all.
  EXPECT_EQ(parseTextStyle(Value(), nullptr, ui::TextStyle{.fontSize = 9.0})->fontSize, 9);
  EXPECT_FALSE(parseTextStyle(wire("3"), nullptr));
}

TEST(TextStyles, StateDependentStyles) {
  const auto plain = parseWidgetStateTextStyle(wire(R"({"size": 12})"), nullptr);
  ASSERT_TRUE(plain);
  // A map without state keys becomes one style that every state resolves to.
  EXPECT_EQ(plain->resolve({ui::WidgetState::hovered})->fontSize, 12);
  const auto states = parseWidgetStateTextStyle(wire(R"({"hovered": {"size": 20}, "default": {"size": 10}})"),
                                                nullptr);
  EXPECT_EQ(states->resolve({ui::WidgetState::hovered})->fontSize, 20);
  // With no active states, the "default" entry decides.
  EXPECT_EQ(states->resolve({})->fontSize, 10);
}

TEST(TextStyles, ThemeRolesByName) {
  // Role names match regardless of case, and a partial name such as "body" gives nullopt.
  EXPECT_EQ(parseTextThemeRole(wire(R"("bodylarge")")), TextThemeRole::bodyLarge);
  EXPECT_EQ(parseTextThemeRole(wire(R"("titleSmall")")), TextThemeRole::titleSmall);
  EXPECT_EQ(parseTextThemeRole(wire(R"("body")")), std::nullopt);
}

TEST(TextSelections, ClampedToTheTextAndBackToAMap) {
  // The second argument is the text length, 4. base_offset 10 is clamped down to 4 and extent -2
  // up to 0, so start() is 0 and end() is 4.
  const auto selection = parseTextSelection(wire(R"({"base_offset": 10, "extent_offset": -2,
      "affinity": "upstream", "directional": true})"),
                                            4);
  ASSERT_TRUE(selection);
  EXPECT_EQ(selection->baseOffset, 4);
  EXPECT_EQ(selection->extentOffset, 0);
  EXPECT_EQ(selection->start(), 0);
  EXPECT_EQ(selection->end(), 4);
  // The map holds the clamped offsets, together with the affinity and directional flag as given.
  EXPECT_EQ(Value(textSelectionToMap(*selection)),
            wire(R"({"base_offset": 4, "extent_offset": 0, "affinity": "upstream", "directional": true})"));
  // A map without "affinity" gives downstream; a null value gives no selection.
  EXPECT_EQ(parseTextSelection(wire("{}"), 4)->affinity, ui::TextAffinity::downstream);
  EXPECT_FALSE(parseTextSelection(Value(), 4));
}

}  // namespace
}  // namespace tundel
