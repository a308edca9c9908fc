// The chip and the segmented choosers on a session fed by the Python test
// backend: what a press sends and what it writes back into the control.
#include "control_events_fixture.h"

#include "tundel/widgets/error_control.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

// Finds the widget showing `text`, taps the centre of its global rect with the mouse, and settles
// so the tap's effects and sent events have landed.
class Choosers : public ControlEvents {
 protected:
  void tapText(const std::string& text) {
    host.tapAt(host.globalRect(ui::Finder::byText(text)).center(), ui::PointerDeviceKind::mouse);
    host.pumpAndSettle();
  }
};

// `options` is spliced between on_change and segments, so it must be JSON members without a
// trailing comma. The segments a, b and c are labelled Alpha, Beta and Gamma, and Gamma is
// disabled.
std::string segmented(const std::string& options) {
  return R"({"_c": "SegmentedButton", "_i": 70, "on_change": true, )" + options + R"(, "segments": [
      {"_c": "Segment", "_i": 71, "value": "a", "label": "Alpha"},
      {"_c": "Segment", "_i": 72, "value": "b", "label": "Beta"},
      {"_c": "Segment", "_i": 73, "value": "c", "label": "Gamma", "disabled": true}]})";
}

// With single selection, tapping the selected value keeps it unless empty is allowed. With
// multiple selection, taps toggle values but the last one stays unless empty is allowed. The data
// is the new list's debugString, such as "[a, b]".
TEST_F(Choosers, SegmentedButtonChangesFollowTheSelectionRules) {
  const struct {
    const char* name;
    std::string options;
    const char* tapped;
    std::vector<SentEvent> sent;
    const char* selectedAfter;
  } cases[] = {
      {"single: another value", R"("selected": ["a"])", "Beta", {{70, "change", "[b]"}}, "[b]"},
      {"single: the selected value stays", R"("selected": ["a"])", "Alpha", {}, "[a]"},
      {"single with empty allowed: unselects", R"("selected": ["a"], "allow_empty_selection": true)", "Alpha",
       {{70, "change", "[]"}}, "[]"},
      {"multiple: adds", R"("selected": ["a"], "allow_multiple_selection": true)", "Beta",
       {{70, "change", "[a, b]"}}, "[a, b]"},
      {"multiple: removes", R"("selected": ["a", "b"], "allow_multiple_selection": true)", "Alpha",
       {{70, "change", "[b]"}}, "[b]"},
      {"multiple: the last value stays", R"("selected": ["a"], "allow_multiple_selection": true)", "Alpha", {},
       "[a]"},
      {"multiple with empty allowed: removes the last",
       R"("selected": ["a"], "allow_multiple_selection": true, "allow_empty_selection": true)", "Alpha",
       {{70, "change", "[]"}}, "[]"},
      {"a disabled segment", R"("selected": ["a"])", "Gamma", {}, "[a]"},
  };
  for (const auto& c : cases) {
    // Each case shows a fresh control with the same id 70. sentEvents() reads only past the
    // previous marker click, so one case's events never reach the next.
    ControlRef button = show(segmented(c.options));
    tapText(c.tapped);
    EXPECT_EQ(sentEvents(), c.sent) << c.name;
    // The property written back is checked even when nothing was sent. For example, "the selected
    // value stays" still reads "[a]".
    EXPECT_EQ(button->get<Value>("selected").debugString(), c.selectedAfter) << c.name;
  }
}

TEST_F(Choosers, SegmentedButtonSelectionReachesTheBackendAsAnUpdate) {
  show(segmented(R"("selected": ["a"])"));
  tapText("Beta");
  // Waits for the property update the driver got for control 70. Its props carry the new
  // selection, ["b"].
  const Value update = backend.ok("expect_update", R"({"control_id": 70})");
  EXPECT_EQ(update["props"]["selected"], Value(ValueList{Value("b")})) << update.debugString();
}

// Both choosers send the zero-based index, so "Three" is 2. The second tap on the already chosen
// item sends nothing, and selected_index is written back as an integer.
TEST_F(Choosers, IosStyleChoosersSendTheChosenIndex) {
  const char* types[] = {"CupertinoSegmentedButton", "CupertinoSlidingSegmentedButton"};
  for (const char* type : types) {
    ControlRef chooser = show(std::string(R"({"_c": ")") + type + R"(", "_i": 80, "selected_index": 0,
        "on_change": true, "controls": [{"_c": "Text", "_i": 81, "value": "One"},
        {"_c": "Text", "_i": 82, "value": "Two"}, {"_c": "Text", "_i": 83, "value": "Three"}]})");
    tapText("Three");
    tapText("Three");  // already chosen: nothing more
    EXPECT_EQ(sentEvents(), (std::vector<SentEvent>{{80, "change", "2"}})) << type;
    EXPECT_EQ(chooser->get<Value>("selected_index"), Value(int64_t(2))) << type;
  }
}

// With on_select, each tap toggles selection: true, then false, leaving the chip unselected.
TEST_F(Choosers, ChipSelectClickAndDelete) {
  ControlRef chip = show(R"({"_c": "Chip", "_i": 90, "label": "Tag", "on_select": true})");
  tapText("Tag");
  tapText("Tag");
  EXPECT_EQ(sentEvents(), (std::vector<SentEvent>{{90, "select", "true"}, {90, "select", "false"}}));
  EXPECT_EQ(chip->get<Value>("selected"), Value(false));

  show(R"({"_c": "Chip", "_i": 91, "label": "Tag", "on_click": true, "on_delete": true})");
  tapText("Tag");
  const ui::Rect label = host.globalRect(ui::Finder::byText("Tag"));
  // The delete icon follows the label and its 8-pixel padding.
  host.tapAt({label.right + 8 + 9, label.center().dy}, ui::PointerDeviceKind::mouse);
  host.pumpAndSettle();
  EXPECT_EQ(sentEvents(), (std::vector<SentEvent>{{91, "click", "null"}, {91, "delete", "null"}}));

  // Both subscriptions: an error in its place, and nothing to press.
  show(R"({"_c": "Chip", "_i": 92, "label": "Tag", "on_click": true, "on_select": true})");
  // With both on_click and on_select, an error control replaces the chip, so the label is not
  // there to tap.
  EXPECT_FALSE(host.exists(ui::Finder::byText("Tag")));
  EXPECT_TRUE(host.exists(ui::Finder::byType<ErrorControl>()));
}

}  // namespace
}  // namespace tundel::backend_test
