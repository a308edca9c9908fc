#include "tundel/utils/colors.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/color_tables.h"

namespace tundel {
namespace {

using ui::Color;

// A scheme that sets a few roles and leaves the rest to the fallbacks.
class FakeTheme final : public ThemeColors {
 public:
  explicit FakeTheme(std::map<ColorRole, Color> roles, bool dark = false) : roles_(std::move(roles)), dark_(dark) {}
  std::optional<Color> role(ColorRole role) const override {
    auto it = roles_.find(role);
    if (it == roles_.end()) return std::nullopt;
    return it->second;
  }
  bool isDark() const override { return dark_; }

 private:
  std::map<ColorRole, Color> roles_;
  bool dark_;
};

constexpr Color kDefault(0x12345678);

TEST(ColorGrammar, HexadecimalFormsAndOpacity) {
  const struct {
    const char* text;
    uint32_t expected;  // kDefault when the text names no colour
  } cases[] = {
      {"#f00", 0xFFFF0000},       {"#F00", 0xFFFF0000},         {"#8f00", 0x88FF0000},
      {"#00ff00", 0xFF00FF00},    {"#8000ff00", 0x8000FF00},    {"0xFF00FF00", 0xFF00FF00},
      {"0x00ff00", 0xFF00FF00},   {"#12345", kDefault.value()}, {"#1234567", kDefault.value()},
      {"#ggg", kDefault.value()}, {"#", kDefault.value()},      {"0X00ff00", kDefault.value()},
      {"#-0f", kDefault.value()}, {"#f00,0.5", 0x80FF0000},     {"#f00,0", 0x00FF0000},
      {"#f00,2", 0xFFFF0000},     {"#f00,-1", 0x00FF0000},      {"#f00,abc", 0xFFFF0000},
      {"#f00,nan", 0xFFFF0000},   {"#f00, 0.5", 0x80FF0000},    {"", kDefault.value()},
      {",0.5", kDefault.value()},
  };
  for (const auto& c : cases) EXPECT_EQ(colorFromString(nullptr, c.text, kDefault), Color(c.expected)) << c.text;
}

TEST(ColorGrammar, NamedColoursAndShades) {
  const struct {
    const char* text;
    uint32_t expected;
  } cases[] = {
      {"red", 0xFFF44336},
      {"RED", 0xFFF44336},
      {"red700", 0xFFD32F2F},
      {"red5", 0xFFF44336},
      {"red50", 0xFFFFEBEE},
      {"red,0.5", 0x80F44336},
      {"blue200", 0xFF90CAF9},
      {"grey350", 0xFFD6D6D6},
      {"grey850", 0xFF303030},
      {"bluegrey", 0xFF607D8B},
      {"white54", 0x8AFFFFFF},
      {"white", 0xFFFFFFFF},
      {"black87", 0xDD000000},
      {"Transparent", 0x00000000},
      {"BLUEACCENT", 0xFF448AFF},
      {"blueaccent400", 0xFF2979FF},
      {"redaccent50", 0xFFFF5252},
      {"systemBlue", 0xFF007AFF},
      {"activeblue", 0xFF007AFF},
      {"destructivered", 0xFFFF3B30},
      {"inactivegray", 0xFF999999},
      {"systemgrey2", 0xFFAEAEB2},
      {"systemgrey6", 0xFFF2F2F7},
      {"cupertinowhite", 0xFFFFFFFF},
      {"red99999999999", 0xFFF44336},
      {"primary", kDefault.value()},  // no theme: roles name nothing
      {"white55", kDefault.value()},
      {"nosuchcolour", kDefault.value()},
      {"red-500", kDefault.value()},
      {"700red", kDefault.value()},
      {"red 500", kDefault.value()},
      {"rouge", kDefault.value()},
  };
  for (const auto& c : cases) EXPECT_EQ(colorFromString(nullptr, c.text, kDefault), Color(c.expected)) << c.text;
}

TEST(ColorGrammar, ThemeRolesComeFirstAndFallBack) {
  const FakeTheme theme({{ColorRole::primary, Color(0xFF112233)},
                         {ColorRole::error, Color(0xFFAA0000)},
                         {ColorRole::onSurface, Color(0xFF0000AA)},
                         {ColorRole::onBackground, Color(0xFF00AA00)},
                         {ColorRole::surface, Color(0xFFEEEEEE)}});
  const struct {
    const char* text;
    uint32_t expected;
  } cases[] = {
      {"primary", 0xFF112233},
      {"Primary40", 0xFF112233},
      {"primary,0.5", 0x80112233},
      {"errorContainer", 0xFFAA0000},
      {"outline", 0xFF00AA00},
      {"outlineVariant", 0xFF00AA00},
      {"shadow", 0xFF000000},
      {"scrim", 0xFF000000},
      {"onSurfaceVariant", 0xFF0000AA},
      {"inverseSurface", 0xFF0000AA},
      {"onInverseSurface", 0xFFEEEEEE},
      {"secondary", kDefault.value()},  // unset, no fallback
      {"red", 0xFFF44336},
      {"onbackground", kDefault.value()},
  };
  for (const auto& c : cases) EXPECT_EQ(colorFromString(&theme, c.text, kDefault), Color(c.expected)) << c.text;
}

TEST(ColorGrammar, DynamicSystemColoursFollowTheThemeBrightness) {
  const FakeTheme dark({}, true);
  EXPECT_EQ(colorFromString(&dark, "systemblue"), Color(0xFF0A84FF));
  EXPECT_EQ(colorFromString(&dark, "activeblue"), Color(0xFF0A84FF));
  EXPECT_EQ(colorFromString(&dark, "systemred"), Color(0xFFFF453A));
  EXPECT_EQ(colorFromString(&dark, "inactivegray"), Color(0xFF757575));
  EXPECT_EQ(systemColor("systemblue"), systemColor("activeblue"));
  EXPECT_EQ(systemColor("systemgreen")->dark, Color(0xFF30D158));
  EXPECT_EQ(systemColor("systemorange")->dark, Color(0xFFFF9F0A));
}

TEST(ColorGrammar, WireValuesOtherThanTextGiveTheDefault) {
  for (const char* json : {"null", "16711680", "true", "[\"red\"]", "{\"color\": \"red\"}"})
    EXPECT_EQ(parseColor(test::wire(json), nullptr, kDefault), kDefault) << json;
  test::RecordingSession session;
  auto control = session.build(R"({"_c": "Container", "_i": 2, "bgcolor": "amber,0.2", "color": 5})");
  EXPECT_EQ(getColor(*control, "bgcolor"), Color(0x33FFC107));
  EXPECT_EQ(getColor(*control, "color", nullptr, kDefault), kDefault);
}

TEST(ColorGrammar, DarkenScalesChannelsAndKeepsAlpha) {
  EXPECT_EQ(darken(Color(0x80FF6432)), Color(0x80993C1E));
  EXPECT_EQ(darken(Color(0xFF010203)), Color(0xFF010102));
  EXPECT_EQ(darken(Color(0x00000000)), Color(0x00000000));
}

}  // namespace
}  // namespace tundel
