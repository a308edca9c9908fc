/*
 * Checks the icon tables and the lookups between names, numeric codes and IconData. A code is a
 * set base plus a table position: 0x10000 for material and 0x20000 for the iOS-style set. For
 * material, a table name's suffix (_outlined, _rounded, _sharp) picks the font, and the rest of
 * the name is the glyph text. Empty iOS-style entries, codes outside a table and unknown bases all
 * give nullopt. parseIconData passes only non-negative numbers to a resolver.
 */
#include "tundel/utils/icons.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/icon_tables.h"

namespace tundel {
namespace {

using ui::IconData;

TEST(IconTables, MatchTheBackendsPositions) {
  // The backend numbers the same names: the material table matches it whole,
  // the iOS-style table at the positions known from the backend's list.
  EXPECT_EQ(kMaterialIconCount, 8825u);
  EXPECT_EQ(kIosIconCount, 1322u);
  const struct {
    size_t position;
    std::string_view name;
  } material[] = {{0, "abc"},       {1, "abc_outlined"}, {2, "abc_rounded"},
                  {3, "abc_sharp"}, {4, "ac_unit"},      {8824, "zoom_out_sharp"}},
    ios[] = {{0, "add"}, {3, "airplane"}, {4, "alarm"}, {1321, "zzz"}};
  for (const auto& a : material) EXPECT_EQ(kMaterialIconTable[a.position].name, a.name) << a.position;
  for (const auto& a : ios) EXPECT_EQ(kIosIconTable[a.position].name, a.name) << a.position;
  // Material names rise strictly across the whole table, so none repeats.
  for (size_t i = 1; i < kMaterialIconCount; ++i)
    ASSERT_LT(std::string_view(kMaterialIconTable[i - 1].name), std::string_view(kMaterialIconTable[i].name)) << i;
  // The iOS-style table is checked the same way, but only over its non-empty names.
  std::string_view previous;
  for (size_t i = 0; i < kIosIconCount; ++i) {
    const std::string_view name = kIosIconTable[i].name;
    if (name.empty()) continue;  // a name the font lacks and the backend's list does not tell
    ASSERT_LT(previous, name) << i;
    previous = name;
  }
}

TEST(IconTables, DigitNamesAreSpelledAsIdentifiers) {
  const struct {
    std::string_view name;
    std::string_view ligature;
  } cases[] = {{"ten_k", "10k"},
               {"eighteen_up_rating", "18_up_rating"},
               {"twenty_one_mp", "21mp"},
               {"onetwothree", "123"},
               {"threesixty", "360"},
               {"threed_rotation", "3d_rotation"},
               {"one_x_mobiledata", "1x_mobiledata"},
               {"six_ft_apart", "6_ft_apart"},
               {"sixty_fps_select_sharp", "60fps_select"}};
  // Names that would start with a digit are spelled out in the table, while the glyph text keeps
  // the digits. sixty_fps_select_sharp also shows the _sharp suffix dropped from the glyph text.
  for (const auto& c : cases) {
    auto code = iconCodeForName(IconSet::material, c.name);
    ASSERT_TRUE(code) << c.name;
    EXPECT_EQ(iconDataForCode(*code)->glyphText, c.ligature) << c.name;
  }
  // The outlined form of insert_chart spells like the icon insert_chart_outlined,
  // which keeps the name.
  auto code = iconCodeForName(IconSet::material, "insert_chart_outlined");
  EXPECT_EQ(*iconDataForCode(*code), (IconData{"Material Icons", "insert_chart_outlined"}));
}

TEST(IconCodes, SetAndPositionSelectTheGlyph) {
  const struct {
    int64_t code;
    std::optional<IconData> expected;
  } cases[] = {
      {0x10000, IconData{"Material Icons", "abc"}},
      {0x10001, IconData{"Material Icons Outlined", "abc"}},
      {0x10002, IconData{"Material Icons Round", "abc"}},
      {0x10003, IconData{"Material Icons Sharp", "abc"}},
      {0x10000 + int64_t(kMaterialIconCount), std::nullopt},
      {0x20003, IconData{"Framework7 Icons", "airplane"}},
      {0x20000 + 1321, IconData{"Framework7 Icons", "zzz"}},
      // Names the iOS-style font lacks draw nothing, not a neighbour's glyph.
      {0x20000, std::nullopt},
      {0x20001, std::nullopt},
      {0x20000 + 1320, std::nullopt},
      {0x20000 + int64_t(kIosIconCount), std::nullopt},
      {0x30000, std::nullopt},
      {0x00005, std::nullopt},
      {0x1000000, std::nullopt},
      {-1, std::nullopt},
  };
  // One past a table's end, an unused base such as 0x30000, a code below 0x10000, one far above,
  // and a negative code all give nullopt.
  for (const auto& c : cases) EXPECT_EQ(iconDataForCode(c.code), c.expected) << std::hex << c.code;
  // Name lookup returns the same base-plus-position code. An empty name never matches, even though
  // the iOS-style table holds empty entries.
  EXPECT_EQ(iconCodeForName(IconSet::ios, "zzz"), 0x20000 + 1321);
  EXPECT_EQ(iconCodeForName(IconSet::ios, "airplane"), 0x20003);
  EXPECT_EQ(iconCodeForName(IconSet::ios, ""), std::nullopt);
  EXPECT_EQ(iconCodeForName(IconSet::material, "no_such_icon"), std::nullopt);
}

TEST(IconCodes, ParseAsksTheResolverForNumbersOnly) {
  std::vector<int64_t> asked;
  // The resolver records each code it is asked about, so the last check shows which inputs reached
  // it.
  const IconResolver resolver = [&](int64_t code) -> std::optional<IconData> {
    asked.push_back(code);
    if (code == 0x500001) return IconData{"Extension Icons", "star"};
    return iconDataForCode(code);
  };
  EXPECT_EQ(parseIconData(Value(0x500001), resolver), (IconData{"Extension Icons", "star"}));
  // A whole-number double, 65536.0, is taken as code 0x10000.
  EXPECT_EQ(parseIconData(Value(65536.0), resolver), (IconData{"Material Icons", "abc"}));
  EXPECT_EQ(parseIconData(Value(), resolver), std::nullopt);
  EXPECT_EQ(parseIconData(Value("65536"), resolver), std::nullopt);
  EXPECT_EQ(parseIconData(Value(-5), resolver), std::nullopt);
  // Only the two non-negative numbers reached the resolver. Null, text and −5 were turned away
  // before it.
  EXPECT_EQ(asked, (std::vector<int64_t>{0x500001, 0x10000}));

  test::RecordingSession session;
  auto control = session.build(R"({"_c": "Icon", "_i": 3, "name": 131075})");
  // 131075 is 0x20003, the airplane position in the iOS-style set.
  EXPECT_EQ(getIconData(*control, "name"), (IconData{"Framework7 Icons", "airplane"}));
}

}  // namespace
}  // namespace tundel
