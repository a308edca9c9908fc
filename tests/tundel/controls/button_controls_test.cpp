// What the button controls show instead of themselves when their
// properties cannot make one, and which form the floating action button
// takes.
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
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(c.json);
    EXPECT_EQ(h.errorBoxes(), std::vector<std::string>{c.error}) << c.json;
  }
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
