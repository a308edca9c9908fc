/*
 * Unit tests for TextStyle's value rules: merging, the inherit flag, decoration flags,
 * interpolation, classifying a change as repaint or relayout, and conversion to a QFont. Each
 * style is built with designated initialisers, so any field left out stays unset, and the tests
 * read optional fields through has_value or a dereference.
 */
#include "ui/text/text_style.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Only fontWeight and decoration are set on the other style, so only those two replace the base;
// colour, size and family come through unchanged.
TEST(TextStyle, MergeTakesOnlyTheFieldsTheOtherStyleSets) {
  const TextStyle base{.color = Color(0xFF112233), .fontSize = 20, .fontWeight = 300, .fontFamily = "Roboto"};
  const TextStyle merged = base.merge({.fontWeight = 700, .decoration = TextDecoration::underline()});
  EXPECT_EQ(merged.color, Color(0xFF112233));
  EXPECT_EQ(merged.fontSize, 20);
  EXPECT_EQ(merged.fontWeight, 700);
  EXPECT_EQ(merged.fontFamily, "Roboto");
  EXPECT_EQ(merged.decoration, TextDecoration::underline());
}

// With inherit = false the result starts empty: the base's colour and size vanish, and only the
// other style's weight is set.
TEST(TextStyle, AStyleThatDoesNotInheritReplacesTheAmbientOne) {
  const TextStyle base{.color = Color(0xFF112233), .fontSize = 20};
  const TextStyle merged = base.merge({.inherit = false, .fontWeight = 700});
  EXPECT_FALSE(merged.color.has_value());
  EXPECT_FALSE(merged.fontSize.has_value());
  EXPECT_EQ(merged.fontWeight, 700);
}

// 5 has bits 1 and 4 set. The test expects those bits to be underline and line-through and neither
// of them to be overline. It also expects 0 to mean no decoration.
TEST(TextStyle, DecorationsCombine) {
  const TextDecoration d = TextDecoration::fromBits(5);
  EXPECT_TRUE(d.contains(TextDecoration::underline()));
  EXPECT_TRUE(d.contains(TextDecoration::lineThrough()));
  EXPECT_FALSE(d.contains(TextDecoration::overline()));
  EXPECT_EQ(TextDecoration::underline() | TextDecoration::lineThrough(), d);
  EXPECT_TRUE(TextDecoration::fromBits(0).isNone());
}

// Numbers and colours blend linearly: size 10→30 gives 20, weight 100→900 gives 500, and red 0→255
// gives about 128. Family cannot blend, so it is a's below 0.5 and b's from 0.5 on. At t = 0 the
// result equals a's own fields.
TEST(TextStyle, LerpBlendsNumbersAndColoursAndSwitchesTheRestAtTheMidpoint) {
  const TextStyle a{.color = Color(0xFF000000), .fontSize = 10, .fontWeight = 100, .fontFamily = "A"};
  const TextStyle b{.color = Color(0xFFFFFFFF), .fontSize = 30, .fontWeight = 900, .fontFamily = "B"};
  const TextStyle mid = TextStyle::lerp(a, b, 0.5);
  EXPECT_DOUBLE_EQ(*mid.fontSize, 20);
  EXPECT_EQ(*mid.fontWeight, 500);
  EXPECT_NEAR(mid.color->red(), 128, 1);
  EXPECT_EQ(TextStyle::lerp(a, b, 0.49).fontFamily, "A");
  EXPECT_EQ(mid.fontFamily, "B");
  EXPECT_EQ(TextStyle::lerp(a, b, 0.0), a.merge({.fontWeight = 100}));
}

// An unset size is treated as kDefaultFontSize, so the midpoint is the mean of that default and
// 24.
TEST(TextStyle, LerpFromAnUnsetSizeStartsAtTheDefault) {
  const TextStyle mid = TextStyle::lerp({}, {.fontSize = 24}, 0.5);
  EXPECT_DOUBLE_EQ(*mid.fontSize, (TextStyle::kDefaultFontSize + 24) / 2);
}

// Colour and decoration only need a repaint, while size, letter spacing and line height change
// metrics and need layout. Each case's name goes into its failure message.
TEST(TextStyle, ComparisonSeparatesRepaintFromRelayout) {
  const TextStyle base{.color = Color(0xFF000000), .fontSize = 14};
  struct Case {
    const char* name;
    TextStyle other;
    StyleChange expected;
  };
  const Case cases[] = {
      {"same", base, StyleChange::identical},
      {"colour", base.merge({.color = Color(0xFFFF0000)}), StyleChange::paint},
      {"decoration", base.merge({.decoration = TextDecoration::underline()}), StyleChange::paint},
      {"size", base.merge({.fontSize = 15}), StyleChange::layout},
      {"letter spacing", base.merge({.letterSpacing = 1}), StyleChange::layout},
      {"height", base.merge({.height = 1.5}), StyleChange::layout},
  };
  for (const Case& c : cases) EXPECT_EQ(compareStyles(base, c.other), c.expected) << c.name;
}

// toQFont(1.5) scales the pixel size (20 × 1.5 = 30), but letter spacing is expected to stay 2.
// Weight 700 maps to QFont::Bold, and the given family comes first, ahead of at least two fallback
// families.
TEST(TextStyle, QtFontCarriesSizeWeightItalicSpacingAndFamilies) {
  const QFont f = TextStyle{.fontSize = 20,
                            .fontWeight = 700,
                            .fontStyle = FontStyle::italic,
                            .fontFamily = "Some Family",
                            .letterSpacing = 2}
                      .toQFont(1.5);
  EXPECT_EQ(f.pixelSize(), 30);
  EXPECT_EQ(f.weight(), QFont::Bold);
  EXPECT_TRUE(f.italic());
  EXPECT_DOUBLE_EQ(f.letterSpacing(), 2);
  ASSERT_GE(f.families().size(), 3);
  EXPECT_EQ(f.families().front(), "Some Family");
  EXPECT_TRUE(f.families().contains("Roboto"));
  EXPECT_TRUE(f.families().contains("Noto Color Emoji"));
}

}  // namespace
}  // namespace ui
