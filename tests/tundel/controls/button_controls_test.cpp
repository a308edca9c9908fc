// What the button and chooser controls show instead of themselves when
// their properties cannot make one, which form the floating action button
// takes, and how their looks and cursors follow their properties.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/utils/icons.h"
#include "ui/material/buttons/floating_action_button.h"
#include "ui/material/buttons/icon_button.h"
#include "ui/material/ink/ink_well.h"
#include "ui/widgets/navigation/hero.h"

#include <gtest/gtest.h>

namespace tundel::test {
namespace {

using namespace std::chrono_literals;

// Icons travel as codes: "add" in the JSON stands for the material "add" icon's.
std::string withIcons(std::string json) {
  // The icon code is looked up once and kept as decimal text, so the replacement turns the quoted
  // name into a bare JSON number.
  static const std::string add = std::to_string(*iconCodeForName(IconSet::material, "add"));
  // Each match, 5 characters including both quotes, is replaced. The search resumes at the
  // inserted digits, which hold no quote, so the loop ends. The match is case-sensitive, so a
  // "content": "Add" stays text.
  for (size_t at = json.find(R"("add")"); at != std::string::npos; at = json.find(R"("add")", at))
    json.replace(at, 5, add);
  return json;
}

// Each case holds properties that cannot make the control, and the control must show exactly one
// error box with that message.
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
  // A fresh harness per case keeps error boxes from piling up across cases.
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(c.json);
    EXPECT_EQ(h.errorBoxes(), std::vector<std::string>{c.error}) << c.json;
  }
}

// With allow_empty_selection set, an empty selected list is no error, and the segment's label "A"
// is drawn.
TEST(ButtonControls, EmptySelectionIsAcceptedWhenAllowed) {
  ControlHarness h;
  h.show(R"({"_c": "SegmentedButton", "_i": 1, "selected": [], "allow_empty_selection": true,
      "segments": [{"_c": "Segment", "_i": 2, "value": "a", "label": "A"}]})");
  EXPECT_TRUE(h.errorBoxes().empty());
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("A")));
}

// The size follows the properties: icon alone is regular, icon with mini is small, content alone
// is regular, and icon with content is extended.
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
    // Only the first "add" is replaced, which is enough here since each case holds at most one.
    if (const size_t at = props.find(R"("add")"); at != std::string::npos) props.replace(at, 5, add);
    h.show(R"({"_c": "FloatingActionButton", "_i": 1, )" + props + "}");
    const auto& fab = static_cast<const ui::material::FloatingActionButton&>(
        h.host.find(ui::Finder::byType<ui::material::FloatingActionButton>()).widget());
    EXPECT_EQ(fab.props.size, c.size) << c.props;
  }
}

TEST(ButtonControls, EachKindShowsItsMouseCursor) {
  // Each kind is left without its closing brace; every case's props end with the "}" that
  // completes the JSON.
  const char* kinds[] = {
      R"({"_c": "CupertinoButton", "_i": 1, "content": "Go")",
      R"({"_c": "CupertinoFilledButton", "_i": 1, "content": "Go")",
      R"({"_c": "FloatingActionButton", "_i": 1, "icon": "add")",
      R"({"_c": "FloatingActionButton", "_i": 1, "icon": "add", "content": "Add")",
      R"({"_c": "IconButton", "_i": 1, "icon": "add")",
      R"({"_c": "Chip", "_i": 1, "label": "Go", "on_click": true)",
      R"({"_c": "Chip", "_i": 1, "label": "Go", "on_select": true)",
  };
  const struct {
    const char* props;
    ui::SystemMouseCursor cursor;
  } cases[] = {
      {R"(, "mouse_cursor": "help"})", ui::SystemMouseCursor::help},
      {R"(, "mouse_cursor": "ZoomIn"})", ui::SystemMouseCursor::zoomIn},
      {R"(, "mouse_cursor": "no such cursor"})", ui::SystemMouseCursor::click},
      {"}", ui::SystemMouseCursor::click},
      // A cursor given holds in every state; a disabled button's own is the arrow.
      {R"(, "mouse_cursor": "help", "disabled": true})", ui::SystemMouseCursor::help},
      {R"(, "disabled": true})", ui::SystemMouseCursor::basic},
  };
  for (const char* kind : kinds) {
    for (const auto& c : cases) {
      ControlHarness h;
      h.show(withIcons(std::string(kind) + c.props));
      // ASSERT stops the case before hovering if the kind shows an error box instead of a button.
      ASSERT_TRUE(h.errorBoxes().empty()) << kind;
      // The point (10, 10) lies inside each button; the pump lets the hover update the host's
      // cursor.
      h.host.hoverAt({10, 10});
      h.host.pump();
      EXPECT_EQ(h.host.cursor(), c.cursor) << kind << c.props;
    }
  }
}

// Taking the larger side makes the 200 x 100 min_size a 200 x 200 box. With no padding, centring
// the 10 x 10 probe gives (200 - 10) / 2 = 95 on both axes, and x = 1 with y = 0 gives (190, 95).
TEST(ButtonControls, CupertinoButtonAlignsItsContent) {
  // min_size is a square of the larger side; the probe is 10 x 10.
  const struct {
    const char* alignment;
    ui::Offset topLeft;
  } cases[] = {
      {"", {95, 95}},  // centred
      {R"("alignment": {"x": -1, "y": -1}, )", {0, 0}},
      {R"("alignment": {"x": 1, "y": 0}, )", {190, 95}},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(std::string(
               R"({"_c": "CupertinoButton", "_i": 1, "padding": 0, "min_size": {"width": 200, "height": 100}, )") +
           c.alignment + R"("content": {"_c": "Probe", "_i": 2}})");
    EXPECT_EQ(h.boundsOf(1).size(), ui::Size(200, 200)) << c.alignment;
    EXPECT_EQ(h.boundsOf(2).topLeft(), c.topLeft) << c.alignment;
  }
}

TEST(ButtonControls, FloatingActionButtonFliesAsAHeroTaggedWithItsId) {
  ControlHarness h;
  // The FAB's id, 42, becomes the Hero's tag as the string "42", and enable_feedback false reaches
  // the widget as a set optional rather than as absent.
  h.show(withIcons(R"({"_c": "FloatingActionButton", "_i": 42, "icon": "add", "enable_feedback": false})"));
  const auto& hero = static_cast<const ui::Hero&>(h.host.find(ui::Finder::byType<ui::Hero>()).widget());
  EXPECT_EQ(hero.props.tag, "42");
  const auto& fab = static_cast<const ui::material::FloatingActionButton&>(
      h.host.find(ui::Finder::byType<ui::material::FloatingActionButton>()).widget());
  EXPECT_EQ(fab.props.enableFeedback, std::optional(false));
}

// A splash radius that is not a number leaves the ink's radius unset, as if none were given;
// feedback is on unless it is turned off.
TEST(ButtonControls, IconButtonSplashRadiusAndFeedbackReachItsInk) {
  const struct {
    const char* props;
    std::optional<double> radius;
    bool feedback;
  } cases[] = {
      {"", std::nullopt, true},
      {R"(, "splash_radius": 12, "enable_feedback": false)", 12.0, false},
      {R"(, "splash_radius": "x", "enable_feedback": true)", std::nullopt, true},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(withIcons(std::string(R"({"_c": "IconButton", "_i": 1, "icon": "add")") + c.props + "}"));
    const auto& ink = static_cast<const ui::material::InkWell&>(
        h.host.find(ui::Finder::byType<ui::material::InkWell>()).widget());
    EXPECT_EQ(ink.props.radius, c.radius) << c.props;
    EXPECT_EQ(ink.props.enableFeedback, c.feedback) << c.props;
  }
}

// Both labels are 10 x 10 probes with no selected icon, so the bare button's width is only what
// its segments need.
TEST(ButtonControls, SegmentedButtonPaddingExpandsItToTheWidthLessThePadding) {
  // Labels are 10 x 10 probes, centred in their segments.
  const std::string segments = R"("selected": ["a"], "show_selected_icon": false, "segments": [
      {"_c": "Segment", "_i": 2, "value": "a", "label": {"_c": "Probe", "_i": 4}},
      {"_c": "Segment", "_i": 3, "value": "b", "label": {"_c": "Probe", "_i": 5}}]})";
  ControlHarness small;
  small.show(R"({"_c": "SegmentedButton", "_i": 1, )" + segments);
  EXPECT_LT(small.boundsOf(1).width(), 200) << "as small as its segments";
  ControlHarness h;
  h.show(R"({"_c": "SegmentedButton", "_i": 1, "padding": {"left": 10, "right": 30}, )" + segments);
  // With padding the button is 400 wide, and the two segments share 400 - 10 - 30 = 360, 180 each.
  // The first segment starts at 10 and centres its probe at 100, so the probe's left is 95. The
  // second starts at 190, so its probe's left is 275.
  EXPECT_EQ(h.boundsOf(1).width(), 400);
  EXPECT_EQ(h.boundsOf(4).left, 10 + 90 - 5);
  EXPECT_EQ(h.boundsOf(5).left, 190 + 90 - 5);
}

// Against standard density, compact is 8 narrower and comfortable is 4 narrower.
TEST(ButtonControls, ChipDensityShrinksItsSidesAndConstraintsSizeItsIcons) {
  const auto chipWidth = [](const char* density) {
    ControlHarness h;
    h.show(std::string(R"({"_c": "Chip", "_i": 1, "label": "Go", "visual_density": ")") + density + "\"}");
    return h.boundsOf(1).width();
  };
  EXPECT_EQ(chipWidth("standard") - chipWidth("compact"), 8);
  EXPECT_EQ(chipWidth("standard") - chipWidth("comfortable"), 4);

  ControlHarness h;
  // The 10 x 10 probes grow to a 30 x 24 minimum, and the delete icon is stretched to a width of
  // 26 and clamped to a height of 6.
  h.show(R"({"_c": "Chip", "_i": 1, "label": "Go", "on_delete": true,
      "leading": {"_c": "Probe", "_i": 2}, "leading_size_constraints": {"min_width": 30, "min_height": 24},
      "delete_icon": {"_c": "Probe", "_i": 3}, "delete_icon_size_constraints": {"min_width": 26, "max_height": 6}})");
  EXPECT_EQ(h.boundsOf(2).size(), ui::Size(30, 24));
  EXPECT_EQ(h.boundsOf(3).size(), ui::Size(26, 6));
}

// After half a second, the default slide is done, a 1000 ms linear slide is halfway (9 of 18), and
// an ease-in is behind halfway. A negative value marks a case checked only against that bound.
TEST(ButtonControls, ChipLeadingAndDeleteIconsSlideInAsTheirStylesSay) {
  // The check mark (18 px) takes the empty leading place when the chip is
  // selected; the label probe moves right as it grows.
  const struct {
    const char* style;
    double movedAfterHalfASecond;
  } cases[] = {
      {"", 18},  // the default slide is over by then
      {R"(, "leading_drawer_animation_style": {"duration": 1000})", 9},
      {R"(, "leading_drawer_animation_style": {"duration": 1000, "curve": "easeIn"})", -1},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(std::string(R"({"_c": "Chip", "_i": 1, "on_select": true, "label": {"_c": "Probe", "_i": 2})") + c.style +
           "}");
    const double before = h.boundsOf(2).left;
    // Tapping the label selects the chip, since it has on_select, and the check mark starts to
    // slide into the leading place.
    h.host.tapAt(h.boundsOf(2).center());
    // The first pump starts the animation, so the 500 ms are counted from its start.
    h.host.pump();
    h.host.pump(500ms);
    const double moved = h.boundsOf(2).left - before;
    if (c.movedAfterHalfASecond >= 0) EXPECT_NEAR(moved, c.movedAfterHalfASecond, 1) << c.style;
    else EXPECT_LT(moved, 9) << "an ease-in starts slowly: " << c.style;
    h.host.pumpAndSettle();
    // However the slide was shaped, it settles with the label moved the full 18.
    EXPECT_EQ(h.boundsOf(2).left - before, 18) << c.style;
  }

  // The delete icon slides in when deleting becomes possible.
  ControlHarness h;
  const ControlRef chip = h.show(R"({"_c": "Chip", "_i": 1, "label": "Go", "on_click": true,
      "delete_icon": {"_c": "Probe", "_i": 3, "w": 20}, "delete_drawer_animation_style": {"duration": 1000}})");
  // The chip starts with no on_delete, so its 20-wide delete icon is not yet shown.
  const double narrow = h.boundsOf(1).width();
  chip->update(ValueMap{{"on_delete", true}}, true);
  h.host.pump();
  h.host.pump(500ms);
  // Halfway through the 1000 ms slide, the chip has grown by about half of the icon's 20.
  EXPECT_NEAR(h.boundsOf(1).width() - narrow, 10, 1);
  h.host.pumpAndSettle();
  EXPECT_EQ(h.boundsOf(1).width() - narrow, 20);
}

}  // namespace
}  // namespace tundel::test
