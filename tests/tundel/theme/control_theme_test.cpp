// A control's own theme scope: "theme", "dark_theme" and "theme_mode" give
// its subtree a theme, seen in the pixels of what it paints.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/theme/theme_decoder.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace tundel::test {
namespace {

using ui::Brightness;
using ui::material::ColorScheme;
using ui::material::Theme;

// "Swatch": a 20 x 20 box in the primary colour of the theme it sits in.
class SwatchExtension final : public TundelExtension {
 public:
  std::string name() const override { return "swatches"; }
  std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const ControlRef& control) override {
    if (control->type() != "Swatch") return nullptr;
    // Every Swatch is a fixed 20 x 20 box, so its centre pixel lies inside its painted colour.
    return ui::make<ui::SizedBox>({
        .width = 20,
        .height = 20,
        .child = ui::make<ui::Builder>({.builder =
                                            [](ui::BuildContext& context) {
                                              // Theme::of runs inside the Builder at build time,
                                              // so the colour comes from the theme scope around
                                              // the swatch's place in the tree.
                                              return ui::make<ui::ColoredBox>(
                                                  {.color = Theme::of(context).colorScheme.primary});
                                            }}),
        .key = key,
    });
  }
};

class ControlTheme : public ::testing::Test {
 protected:
  // The colour painted at the centre of control `id`.
  QColor colorOf(int64_t id) {
    // A fresh frame is rendered on each call, so a read after a patch and a pump sees the new
    // colours.
    const QImage image = harness.host.render();
    return harness.host.pixelAt(harness.boundsOf(id).center(), image);
  }
  static QColor qcolor(ui::Color c) { return QColor::fromRgba(c.value()); }
  // Expected primaries come from the same ColorScheme::fromSeed call rather than hard-coded
  // pixels, and light is the default brightness.
  static ui::Color primaryOfSeed(ui::Color seed, Brightness brightness = Brightness::light) {
    return ColorScheme::fromSeed(seed, brightness).primary;
  }

  // Every test gets its own harness, with the swatch extension as its only extension.
  ControlHarness harness{{std::make_shared<SwatchExtension>()}};
};

// Control 2 has no theme of its own and paints the fallback primary. Control 4's seed and control
// 6's explicit primary stay inside their own columns.
TEST_F(ControlTheme, ANestedThemeRepaintsOnlyItsOwnSubtree) {
  harness.show(R"({"_i": 1, "_c": "TestRow", "controls": [
      {"_i": 2, "_c": "Swatch"},
      {"_i": 3, "_c": "TestColumn", "theme_mode": "light", "theme": {"color_scheme_seed": "red"},
       "controls": [{"_i": 4, "_c": "Swatch"}]},
      {"_i": 5, "_c": "TestColumn", "theme": {"color_scheme": {"primary": "#123456"}},
       "controls": [{"_i": 6, "_c": "Swatch"}]}]})");
  EXPECT_EQ(colorOf(2), qcolor(Theme::fallback().colorScheme.primary));
  EXPECT_EQ(colorOf(4), qcolor(primaryOfSeed(ui::Color(0xFFF44336))));
  // Naming only the primary in color_scheme is enough for that role to paint exactly #123456.
  EXPECT_EQ(colorOf(6), QColor(0x12, 0x34, 0x56));
}

TEST_F(ControlTheme, WithoutAModeTheThemeBuildsOnTheEnclosingOne) {
  // The inner seed has no effect on a parent: the outer theme's scheme stays,
  // with the one role the inner map names.
  harness.show(R"({"_i": 1, "_c": "TestColumn", "theme_mode": "light", "theme": {"color_scheme_seed": "green"},
      "controls": [{"_i": 2, "_c": "TestColumn",
                    "theme": {"color_scheme_seed": "red", "color_scheme": {"secondary": "blue"}},
                    "controls": [{"_i": 3, "_c": "Swatch"}]}]})");
  // The inner seed does not reseed the scheme, so the swatch still paints the outer seed's
  // primary.
  EXPECT_EQ(colorOf(3), qcolor(primaryOfSeed(ui::Color(0xFF4CAF50))));
}

// With a mode, the control chooses "theme" for light or "dark_theme" for dark and builds from it
// alone, so the outer purple seed never shows.
TEST_F(ControlTheme, AModeStartsAfreshFromTheThemeOfItsBrightness) {
  const struct {
    const char* props;
    ui::Color expected;
  } cases[] = {
      {R"("theme_mode": "dark", "theme": {"color_scheme_seed": "red"}, "dark_theme": {"color_scheme_seed": "green"})",
       primaryOfSeed(ui::Color(0xFF4CAF50), Brightness::dark)},
      {R"("theme_mode": "light", "theme": {"color_scheme_seed": "red"}, "dark_theme": {"color_scheme_seed": "green"})",
       primaryOfSeed(ui::Color(0xFFF44336))},
      // A mode alone: the default seed, not the enclosing theme's.
      {R"("theme_mode": "dark")", primaryOfSeed(ui::Color(0xFF2196F3), Brightness::dark)},
  };
  // Each call to show replaces the whole tree, so the cases do not affect one another.
  for (const auto& c : cases) {
    harness.show(std::string(R"({"_i": 1, "_c": "TestColumn", "theme": {"color_scheme_seed": "purple"}, "controls": [
        {"_i": 2, "_c": "TestColumn", )") +
                 c.props + R"(, "controls": [{"_i": 3, "_c": "Swatch"}]}]})");
    EXPECT_EQ(colorOf(3), qcolor(c.expected)) << c.props;
  }
}

TEST_F(ControlTheme, SystemModeFollowsThePlatformBrightness) {
  // In system mode the theme is chosen from the platform brightness and is chosen again when that
  // brightness changes.
  harness.show(R"({"_i": 1, "_c": "TestColumn", "theme_mode": "system",
      "theme": {"color_scheme_seed": "red"}, "dark_theme": {"color_scheme_seed": "green"},
      "controls": [{"_i": 2, "_c": "Swatch"}]})");
  EXPECT_EQ(colorOf(2), qcolor(primaryOfSeed(ui::Color(0xFFF44336))));
  harness.backend->updateBrightness(Brightness::dark);
  // Changing the brightness only schedules a rebuild, and pump runs it before the pixel is read.
  harness.host.pump();
  EXPECT_EQ(colorOf(2), qcolor(primaryOfSeed(ui::Color(0xFF4CAF50), Brightness::dark)));
}

TEST_F(ControlTheme, ControlsThatSkipTheNotifierIgnoreTheirTheme) {
  // With skip_inherited_notifier set, the column's theme properties give the subtree no theme, so
  // the fallback primary paints.
  harness.show(R"({"_i": 1, "_c": "TestColumn", "_internals": {"skip_inherited_notifier": true},
      "theme": {"color_scheme_seed": "red"}, "controls": [{"_i": 2, "_c": "Swatch"}]})");
  EXPECT_EQ(colorOf(2), qcolor(Theme::fallback().colorScheme.primary));
}

TEST_F(ControlTheme, APatchedThemeRepaints) {
  harness.show(R"({"_i": 1, "_c": "TestColumn", "controls": [
      {"_i": 2, "_c": "TestColumn", "theme": {"color_scheme": {"primary": "red"}},
       "controls": [{"_i": 3, "_c": "Swatch"}]}]})");
  EXPECT_EQ(colorOf(3), qcolor(ui::Color(0xFFF44336)));
  // The patch replaces the whole theme value of control 2, and the swatch repaints after the next
  // pump.
  harness.control(2)->applyPatch(wire(R"([[0], [0, 0, "theme", {"color_scheme": {"primary": "green"}}]])"));
  harness.host.pump();
  EXPECT_EQ(colorOf(3), qcolor(ui::Color(0xFF4CAF50)));
}

}  // namespace
}  // namespace tundel::test
