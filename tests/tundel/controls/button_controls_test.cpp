// What the button and chooser controls show instead of themselves when
// their properties cannot make one, and which form the floating action
// button takes.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/utils/icons.h"
#include "ui/material/buttons/floating_action_button.h"

#include <gtest/gtest.h>

namespace tundel::test {
namespace {

TEST(ButtonControls, PropertiesThatCannotMakeAButtonShowTheirError) {
  const struct {
    std::string json;
    std::string error;
  } cases[] = {
      {R"({"_c": "IconButton", "_i": 1})", "IconButton must have either icon or a visible content specified."},
      {R"({"_c": "FloatingActionButton", "_i": 1})",
       "FloatingActionButton has nothing to display. Provide at minimum one of these: icon, content"},
      {R"({"_c": "Chip", "_i": 1})", "Chip.label must be provided and visible"},
      {R"({"_c": "Chip", "_i": 1, "label": "x", "on_click": true, "on_select": true})",
       "Chip cannot have both on_select and on_click events specified"},
      {R"({"_c": "SegmentedButton", "_i": 1, "selected": [], "segments": []})",
       "SegmentedButton.segments must be contain at least one visible segment"},
      {R"({"_c": "SegmentedButton", "_i": 1, "selected": [],
          "segments": [{"_c": "Segment", "_i": 2, "value": "a"}]})",
       "SegmentedButton.selected must contain at least one value because allow_empty_selection=False"},
      {R"({"_c": "SegmentedButton", "_i": 1, "selected": ["a", "b"],
          "segments": [{"_c": "Segment", "_i": 2, "value": "a"}, {"_c": "Segment", "_i": 3, "value": "b"}]})",
       "SegmentedButton.selected must contain exactly one value because allow_multiple_selection=False"},
      {R"({"_c": "SegmentedButton", "_i": 1, "selected": ["a", "b"], "allow_multiple_selection": true,
          "segments": [{"_c": "Segment", "_i": 2, "value": "a"}]})",
       "The length of SegmentedButton.selected must be less than or equal to the number of visible segments"},
      {R"({"_c": "CupertinoSegmentedButton", "_i": 1, "controls": [{"_c": "Text", "_i": 2, "value": "a"}]})",
       "CupertinoSegmentedButton must have at minimum two visible controls"},
      {R"({"_c": "CupertinoSlidingSegmentedButton", "_i": 1, "controls": []})",
       "CupertinoSlidingSegmentedButton must have at minimum two visible controls"},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(c.json);
    EXPECT_EQ(h.errorBoxes(), std::vector<std::string>{c.error}) << c.json;
  }
}

TEST(ButtonControls, EmptySelectionIsAcceptedWhenAllowed) {
  ControlHarness h;
  h.show(R"({"_c": "SegmentedButton", "_i": 1, "selected": [], "allow_empty_selection": true,
      "segments": [{"_c": "Segment", "_i": 2, "value": "a", "label": "A"}]})");
  EXPECT_TRUE(h.errorBoxes().empty());
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("A")));
}

TEST(ButtonControls, FloatingActionButtonIsExtendedWithIconAndContent) {
  using Size = ui::material::FloatingActionButtonSize;
  const struct {
    std::string props;
    Size size;
  } cases[] = {
      {R"("icon": "add")", Size::regular},
      {R"("icon": "add", "mini": true)", Size::small},
      {R"("content": "Add")", Size::regular},
      {R"("icon": "add", "content": "Add")", Size::extended},
  };
  const std::string add = std::to_string(*iconCodeForName(IconSet::material, "add"));
  for (const auto& c : cases) {
    ControlHarness h;
    std::string props = c.props;
    if (const size_t at = props.find(R"("add")"); at != std::string::npos) props.replace(at, 5, add);
    h.show(R"({"_c": "FloatingActionButton", "_i": 1, )" + props + "}");
    const auto& fab = static_cast<const ui::material::FloatingActionButton&>(
        h.host.find(ui::Finder::byType<ui::material::FloatingActionButton>()).widget());
    EXPECT_EQ(fab.props.size, c.size) << c.props;
  }
}

}  // namespace
}  // namespace tundel::test
