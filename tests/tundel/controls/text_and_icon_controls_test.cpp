// Text overflow, weights and selection; icons of both sets drawn.
#include "tests/test_paths.h"
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/utils/icons.h"
#include "ui/semantics/semantics_handle.h"
#include "ui/semantics/semantics_node.h"
#include "ui/semantics/semantics_owner.h"
#include "ui/text/font_registry.h"
#include "ui/widgets/text/rich_text.h"

#include <gtest/gtest.h>

namespace tundel::test {
namespace {

int darkPixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++count;
  return count;
}

TEST(TextControl, EllipsisEndsALongLineWithDotsOnly) {
  // The last few pixels of a clipped line hold parts of letters, full height;
  // an ellipsis puts only low dots there.
  const auto render = [](const char* overflow) {
    ControlHarness h({}, {300, 100});
    h.show(std::string(R"({"_c": "Container", "_i": 1, "width": 120, "content": {"_c": "Text", "_i": 2,
        "value": "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH", "size": 20, "max_lines": 1, "no_wrap": true, "color": "black",
        "overflow": ")") + overflow + R"("}})");
    return h.host.render(Qt::white);
  };
  const QRect topOfTheEnd(108, 0, 12, 10);
  EXPECT_EQ(darkPixels(render("ellipsis"), topOfTheEnd), 0);
  EXPECT_GT(darkPixels(render("clip"), topOfTheEnd), 0);
}

// What assistive technology reads: the label when one is given, else the
// text itself; an icon without a label says nothing.
TEST(TextControl, AssistiveTechnologyReadsTheLabelOrElseTheText) {
  const std::string add = std::to_string(*iconCodeForName(IconSet::material, "add"));
  const struct {
    std::string control;
    std::vector<std::string> read;
  } cases[] = {
      {R"({"_c": "Text", "_i": 1, "value": "Hello"})", {"Hello"}},
      {R"({"_c": "Text", "_i": 1})", {}},  // no value is empty text, not "null"
      {R"({"_c": "Text", "_i": 1, "value": "Hello", "semantics_label": null})", {"Hello"}},
      {R"({"_c": "Text", "_i": 1, "value": "Hello", "semantics_label": "Greeting"})", {"Greeting"}},
      {R"({"_c": "Text", "_i": 1, "value": "Hello", "semantics_label": 42})", {"42"}},
      {R"({"_c": "Icon", "_i": 1, "icon": )" + add + "}", {}},
      {R"({"_c": "Icon", "_i": 1, "semantics_label": "Add", "icon": )" + add + "}", {"Add"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    ControlHarness h;
    ui::SemanticsHandle listening = h.host.view().pipelineOwner().ensureSemantics();
    h.show(c.control);
    h.host.pump();
    std::vector<std::string> labels;
    const std::function<void(const ui::SemanticsNode&)> walk = [&](const ui::SemanticsNode& node) {
      if (!node.label().empty()) labels.push_back(node.label());
      for (const auto& child : node.children()) walk(*child);
    };
    walk(*h.host.view().pipelineOwner().semanticsOwner()->rootNode());
    EXPECT_EQ(labels, c.read);
  }
}

TEST(TextControl, StyleFromItsProperties) {
  ControlHarness h;
  h.show(R"({"_c": "Text", "_i": 1, "value": "heavy", "weight": "w600", "size": 18, "italic": true,
      "color": "#112233", "style": {"size": 10, "letter_spacing": 2}})");
  // The style the paragraph shows, merged onto the ambient one.
  const auto& text = static_cast<const ui::RichText&>(h.host.find(ui::Finder::byType<ui::RichText>()).widget());
  const ui::TextStyle& style = text.props.text.style;
  EXPECT_EQ(style.fontWeight, 600);
  EXPECT_EQ(style.fontVariations, (std::vector<ui::FontVariation>{{"wght", 600}}));
  EXPECT_EQ(style.fontSize, 18);
  EXPECT_EQ(style.letterSpacing, 2);
  EXPECT_EQ(style.fontStyle, ui::FontStyle::italic);
  EXPECT_EQ(style.color, ui::Color(0xFF112233));
}

TEST(IconControl, DrawsAGlyphFromEachSet) {
  ASSERT_EQ(ui::FontRegistry::instance().loadIconFonts(sourcePath("third_party/fonts")).size(), 5u)
      << "icon fonts missing: run ./dev setup";
  const struct {
    const char* name;
    int64_t code;
  } cases[] = {
      {"material home", *iconCodeForName(IconSet::material, "home")},
      {"material home outlined", *iconCodeForName(IconSet::material, "home_outlined")},
      {"iOS-style airplane", iconCode(IconSet::ios, 3)},
  };
  for (const auto& c : cases) {
    ControlHarness h({}, {100, 100});
    h.show(R"({"_c": "Icon", "_i": 1, "size": 48, "color": "black", "icon": )" + std::to_string(c.code) + "}");
    const QImage image = h.host.render(Qt::white);
    EXPECT_EQ(h.boundsOf(1).width(), 48) << c.name;
    // A glyph covers a fair part of its box; a missing one (or letters) would not look alike.
    const int dark = darkPixels(image, QRect(0, 0, 48, 48));
    EXPECT_GT(dark, 150) << c.name;
    EXPECT_LT(dark, 48 * 48 - 150) << c.name;
  }
  // A code whose name the font lacks draws nothing.
  ControlHarness h({}, {100, 100});
  h.show(R"({"_c": "Icon", "_i": 1, "size": 48, "color": "black", "icon": )" +
         std::to_string(iconCode(IconSet::ios, 0)) + "}");
  EXPECT_EQ(darkPixels(h.host.render(Qt::white), QRect(0, 0, 48, 48)), 0);
}

}  // namespace
}  // namespace tundel::test
