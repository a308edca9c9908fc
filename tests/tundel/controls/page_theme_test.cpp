// The page's themes keep their identity while the page's theme maps stay
// the same: every widget below depends on them, so a new instance on each
// page patch would rebuild the whole page.
#include "../models/model_test_support.h"

#include "tundel/controls/page_theme.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::RecordingSession;
using test::wireMap;

TEST(PageTheme, UnchangedMapsKeepTheThemesAChangedMapReplacesThem) {
  // A state map in a button style cannot be compared by value once
  // decoded, so equal decoded themes alone would not find it unchanged.
  RecordingSession session;
  ControlRef page = session.build(R"({"_c": "Page", "_i": 1,
      "theme": {"color_scheme_seed": "green",
                "filled_button_theme": {"style": {"bgcolor": {"hovered": "red", "default": "blue"}}}}})");
  const PageThemes first = pageThemes(*page, ui::TargetPlatform::linux, {});

  page->update(wireMap(R"({"title": "other"})"), false);
  const PageThemes second = pageThemes(*page, ui::TargetPlatform::linux, first);
  EXPECT_EQ(second.light, first.light);
  EXPECT_EQ(second.dark, first.dark);

  page->update(wireMap(R"({"theme": {"color_scheme_seed": "red"}})"), false);
  const PageThemes third = pageThemes(*page, ui::TargetPlatform::linux, second);
  EXPECT_NE(third.light, second.light);
  EXPECT_NE(third.dark, second.dark);
  EXPECT_EQ(third.light->platform, ui::TargetPlatform::linux);

  const PageThemes otherPlatform = pageThemes(*page, ui::TargetPlatform::windows, third);
  EXPECT_NE(otherPlatform.light, third.light);
  EXPECT_EQ(otherPlatform.light->platform, ui::TargetPlatform::windows);
}

}  // namespace
}  // namespace tundel
