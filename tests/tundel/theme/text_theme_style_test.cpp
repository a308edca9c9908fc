// Text styles named after a role of the type scale resolve against the
// theme in effect where they are used.
#include "tundel/utils/text_style.h"

#include "tests/tundel/models/model_test_support.h"
#include "tundel/theme/theme_decoder.h"
#include "ui/hosts/test_host.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::wire;

// The Builder's callback runs during pumpWidget under a Theme holding a decoded bodyLarge
// override, so each lookup sees that theme through its context; the results are stored in `seen`
// and checked once the pump returns.
TEST(TextThemeStyles, NamesResolveInTheThemeInEffect) {
  const auto theme = std::make_shared<const ui::material::ThemeData>(
      parseTheme(wire(R"({"text_theme": {"body_large": {"size": 31, "color": "red"}}})"), nullptr,
                 ui::Brightness::light));
  std::map<std::string, std::optional<ui::TextStyle>> seen;
  ui::TestHost host({100, 100});
  host.pumpWidget(ui::make<ui::material::Theme>({
      .data = theme,
      .child = ui::make<ui::Builder>(
          {.builder =
               [&seen](ui::BuildContext& context) {
                 // Exact camel case, all capitals, a role left at its default, a bare prefix and
                 // the empty string.
                 for (const char* name : {"bodyLarge", "BODYLARGE", "labelSmall", "body", ""})
                   seen[name] = parseTextThemeStyle(Value(name), context);
                 // A number is no role name at all.
                 seen["number"] = parseTextThemeStyle(Value(3), context);
                 return ui::make<ui::SizedBox>({});
               }}),
  }));
  ASSERT_TRUE(seen["bodyLarge"]);
  EXPECT_EQ(seen["bodyLarge"]->fontSize, 31);
  EXPECT_EQ(seen["bodyLarge"]->color, ui::Color(0xFFF44336));
  // The all-capitals spelling is expected to find the same role, so the lookup ignores case.
  EXPECT_EQ(seen["BODYLARGE"], seen["bodyLarge"]);
  // A role the theme map left alone equals the theme's own style.
  EXPECT_EQ(seen["labelSmall"], theme->textTheme.labelSmall);
  EXPECT_EQ(seen["body"], std::nullopt);
  EXPECT_EQ(seen[""], std::nullopt);
  EXPECT_EQ(seen["number"], std::nullopt);
}

// textThemeStyle returns a reference, and comparing addresses proves each role maps to its own
// member of textTheme, not just to some style with equal values.
TEST(TextThemeStyles, EveryRoleIsItsOwnStyleOfTheScale) {
  const ui::material::ThemeData theme = ui::material::ThemeData::light();
  const struct {
    TextThemeRole role;
    const ui::TextStyle& expected;
  } cases[] = {
      {TextThemeRole::displayLarge, theme.textTheme.displayLarge},
      {TextThemeRole::headlineMedium, theme.textTheme.headlineMedium},
      {TextThemeRole::titleSmall, theme.textTheme.titleSmall},
      {TextThemeRole::labelLarge, theme.textTheme.labelLarge},
      {TextThemeRole::bodySmall, theme.textTheme.bodySmall},
  };
  for (const auto& c : cases) EXPECT_EQ(&textThemeStyle(theme, c.role), &c.expected) << int(c.role);
}

}  // namespace
}  // namespace tundel
