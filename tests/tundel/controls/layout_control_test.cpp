// The common wrapper, step by step, on probes inside test layouts.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/controls/layout_control.h"
#include "ui/widgets/animation/animated_container.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/effects/fractional_translation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace tundel::test {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;
using Events = std::vector<RecordingSession::Event>;

// A row that hands out its free space, a column that does not, and a stack
// that positions.
constexpr const char* kRowHost = R"("_c": "TestRow", "_i": 1, "_internals": {"host_expanded": true})";
constexpr const char* kStackHost = R"("_c": "TestStack", "_i": 1, "_internals": {"host_positioned": true})";

// Wraps the children in the host control's map. `host` is its key/value text without braces, as in
// the constants above.
std::string in(const char* host, const std::string& children) {
  return "{" + std::string(host) + R"(, "controls": [)" + children + "]}";
}

// A bare probe measures 10 x 10. A margin of 5 adds 5 on each side, making it 20 x 20. Skipping a
// property leaves it to the control, so the box falls back to 10 x 10. The column stretches
// children to 400, so an aspect ratio of 2 yields 400 x 200. An aligned 100 x 40 box fills the
// full 400 width and is 40 + 2 + 2 = 44 high.
TEST(LayoutControl, SizeMarginAlignmentAndAspectRatioShapeTheBox) {
  const struct {
    const char* name;
    std::string probe;
    ui::Rect expected;
  } cases[] = {
      {"nothing set", R"({"_c": "Probe", "_i": 2})", ui::Rect::fromLTWH(0, 0, 10, 10)},
      {"width alone", R"({"_c": "Probe", "_i": 2, "width": 100})", ui::Rect::fromLTWH(0, 0, 100, 10)},
      {"margin", R"({"_c": "Probe", "_i": 2, "margin": 5})", ui::Rect::fromLTWH(0, 0, 20, 20)},
      {"margin left to the control", R"({"_c": "Probe", "_i": 2, "margin": 5,
          "_internals": {"skip_properties": ["margin"]}})", ui::Rect::fromLTWH(0, 0, 10, 10)},
      {"size left to the control", R"({"_c": "Probe", "_i": 2, "width": 100,
          "_internals": {"skip_properties": ["height"]}})", ui::Rect::fromLTWH(0, 0, 10, 10)},
      // The ratio applies outside the size: it takes the width it is given.
      {"aspect ratio", R"({"_c": "Probe", "_i": 2, "width": 100, "aspect_ratio": 2})",
       ui::Rect::fromLTWH(0, 0, 400, 200)},
      {"alignment fills what it gets", R"({"_c": "Probe", "_i": 2, "width": 100, "height": 40, "align": {"x": 1, "y": 1},
          "margin": 2})", ui::Rect::fromLTWH(0, 0, 400, 44)},
  };
  // A new harness for each case, so no layout is carried from one case to the next.
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(in(R"("_c": "TestColumn", "_i": 1)", c.probe));
    EXPECT_EQ(h.boundsOf(2), c.expected) << c.name;
    EXPECT_TRUE(h.errorBoxes().empty()) << c.name;
  }
}

// In a 400-wide row, the sibling keeps 50, so an expanded probe gets the other 350. A factor of 3
// gets the same 350 because it is the only flexible child. Loose expansion keeps the natural 10,
// and false counts as factor 0. Without "host_expanded", the probe stays at 10.
TEST(LayoutControl, ExpandTakesAShareOfAFlexHostOnly) {
  const struct {
    const char* name;
    std::string host;
    std::string probe;
    double width;
  } cases[] = {
      {"expand fills its share", kRowHost, R"("expand": true)", 350},
      {"a factor", kRowHost, R"("expand": 3)", 350},
      {"loose may stay smaller", kRowHost, R"("expand": true, "expand_loose": true)", 10},
      {"false is factor 0", kRowHost, R"("expand": false)", 10},
      {"outside a flex host nothing changes", R"("_c": "TestRow", "_i": 1)", R"("expand": true)", 10},
  };
  for (const auto& c : cases) {
    ControlHarness h({}, {400, 100});
    // Probe 3 has a fixed width of 50 and provides the space the expanding probe does not get.
    h.show(in(c.host.c_str(), R"({"_c": "Probe", "_i": 2, )" + c.probe + R"(}, {"_c": "Probe", "_i": 3, "w": 50})"));
    EXPECT_EQ(h.boundsOf(2).width(), c.width) << c.name;
  }
}

// In the 400 x 300 stack, "left"/"top" place the probe at 10, 20. "animate_position" alone leaves
// it at the origin. With "right"/"bottom" at 0, the 10 x 10 probe sits at 400 - 10, 300 - 10 =
// 390, 290.
TEST(LayoutControl, AbsolutePositionNeedsAPositioningHost) {
  ControlHarness h;
  h.show(in(kStackHost, R"({"_c": "Probe", "_i": 2, "left": 10, "top": 20},
      {"_c": "Probe", "_i": 3, "animate_position": true}, {"_c": "Probe", "_i": 4, "right": 0, "bottom": 0})"));
  EXPECT_EQ(h.boundsOf(2).topLeft(), (ui::Offset{10, 20}));
  EXPECT_EQ(h.boundsOf(3).topLeft(), (ui::Offset{0, 0}));
  EXPECT_EQ(h.boundsOf(4).topLeft(), (ui::Offset{390, 290}));
  EXPECT_TRUE(h.errorBoxes().empty());

  // Inside a column, both a position and "animate_position" are refused. The error box carries the
  // shared message after the "Error displaying Probe" prefix.
  for (const char* probe : {R"({"_c": "Probe", "_i": 2, "left": 10})", R"({"_c": "Probe", "_i": 2, "animate_position": 100})"}) {
    ControlHarness column;
    column.show(in(R"("_c": "TestColumn", "_i": 1)", probe));
    EXPECT_EQ(column.errorBoxes(), Strings{std::string("Error displaying Probe | ") + kPositionOutsideHostMessage})
        << probe;
  }
}

// Probe 2 must produce three Transform widgets plus a FractionalTranslation for the offset. Probe
// 3 must produce an Opacity widget and a Directionality widget.
TEST(LayoutControl, TransformsOpacityAndDirection) {
  ControlHarness h;
  h.show(in(R"("_c": "TestColumn", "_i": 1)", R"(
      {"_c": "Probe", "_i": 2, "rotate": 0.5, "scale": 2, "offset": [0.5, 0], "flip": {"flip_x": true}},
      {"_c": "Probe", "_i": 3, "opacity": 1.7, "rtl": true})"));
  std::vector<ui::Matrix4> matrices;
  for (ui::Element* e : h.host.findAll(ui::Finder::byType<ui::Transform>()))
    matrices.push_back(static_cast<const ui::Transform&>(e->widget()).props.transform);
  // Innermost first: rotation, scale, then (outside the translation) flip.
  ASSERT_EQ(matrices.size(), 3u);
  // The flip comes first in the found order and the rotation last, as the comment above describes.
  EXPECT_EQ(matrices[0], ui::Matrix4::scaling(-1, 1));
  EXPECT_EQ(matrices[1], ui::Matrix4::scaling(2, 2));
  EXPECT_EQ(matrices[2], ui::Matrix4::rotationZ(0.5));
  const auto& translation = static_cast<const ui::FractionalTranslation&>(
      h.host.find(ui::Finder::byType<ui::FractionalTranslation>()).widget());
  EXPECT_EQ(translation.props.translation, (ui::Offset{0.5, 0}));

  const auto& opacity = static_cast<const ui::Opacity&>(h.host.find(ui::Finder::byType<ui::Opacity>()).widget());
  // An opacity of 1.7 is expected to be clamped to 1.0 rather than passed on.
  EXPECT_EQ(opacity.props.opacity, 1.0) << "clamped";
  const auto& direction =
      static_cast<const ui::Directionality&>(h.host.find(ui::Finder::byType<ui::Directionality>()).widget());
  EXPECT_EQ(direction.props.textDirection, ui::TextDirection::rtl);
}

// The width goes from 100 to 200 over 300 ms, and the opacity animation lasts 100 ms. After 150
// ms, the width is halfway at about 150, while the opacity animation has already ended and sent
// its event. After another 150 ms, the width reaches 200.
TEST(LayoutControl, AnimatedStepsRunAndReportTheirEnd) {
  ControlHarness h;
  ControlRef probe = h.show(R"({"_c": "Probe", "_i": 1, "width": 100, "animate_size": 300,
      "opacity": 1, "animate_opacity": {"duration": 100, "curve": "linear"}, "on_animation_end": true})");
  probe->update(wireMap(R"({"width": 200, "opacity": 0.5})"), true);
  // The first pump builds the frame that starts the animations. Time only counts from the next
  // pump.
  h.host.pump();
  h.host.pump(150ms);
  EXPECT_NEAR(h.boundsOf(1).width(), 150, 1);
  EXPECT_EQ(h.session.events, (Events{{1, "animation_end", "opacity"}}));
  h.host.pump(150ms);
  EXPECT_EQ(h.boundsOf(1).width(), 200);
  // The size has no end event of its own.
  EXPECT_EQ(h.session.events.size(), 1u);
}

// Without "width" or "height", "animate_size" follows the child's own size. The test expects about
// 150 at 500 ms and the full 200 once settled.
TEST(LayoutControl, AnimatedSizeWithoutWidthOrHeightFollowsTheChild) {
  ControlHarness h;
  ControlRef probe = h.show(R"({"_c": "Probe", "_i": 1, "w": 100, "animate_size": true})");
  probe->update(wireMap(R"({"w": 200})"), true);
  h.host.pump();
  h.host.pump(500ms);
  EXPECT_NEAR(h.boundsOf(1).width(), 150, 1);
  h.host.pumpAndSettle();
  EXPECT_EQ(h.boundsOf(1).width(), 200);
}

// The first size is sent as soon as the control is shown.
TEST(LayoutControl, SizeChangesAreThrottledToTheInterval) {
  ControlHarness h;
  ControlRef probe = h.show(R"({"_c": "Probe", "_i": 1, "w": 12, "h": 5, "on_size_change": true})");
  EXPECT_EQ(h.session.events, (Events{{1, "size_change", "{w: 12.0, h: 5.0}"}}));

  // Three sizes within 10 ms: the first two wait, only the last is sent.
  for (int w : {22, 32, 42}) {
    // Updates land at 0, 2 and 4 ms. With the 4 ms pump below, 2 + 2 + 2 + 4 = 10 ms in total, and
    // only the last width (42) is sent.
    probe->update(wireMap(R"({"w": )" + std::to_string(w) + "}"), true);
    h.host.pump(2ms);
  }
  EXPECT_EQ(h.session.events.size(), 1u);
  h.host.pump(4ms);
  EXPECT_EQ(h.session.events, (Events{{1, "size_change", "{w: 12.0, h: 5.0}"}, {1, "size_change", "{w: 42.0, h: 5.0}"}}));

  // Past the interval a size goes at once; with no subscription nothing goes.
  h.host.pump(20ms);
  // After 20 ms of quiet, a new size is sent on the very next frame, bringing the total to 3
  // events.
  probe->update(wireMap(R"({"w": 52})"), true);
  h.host.pump();
  EXPECT_EQ(h.session.events.size(), 3u);
  // Turning the subscription off in the same update as the size change keeps that size from being
  // sent.
  probe->update(wireMap(R"({"w": 62, "on_size_change": false})"), true);
  h.host.pump(20ms);
  EXPECT_EQ(h.session.events.size(), 3u);
}

// The tooltip is expected at exactly 800 ms of hover: absent at 799 ms, present 1 ms later.
// Leaving the box removes it on the next frame.
TEST(LayoutControl, TooltipShowsAfterTheWait) {
  ControlHarness h;
  h.show(R"({"_c": "Probe", "_i": 1, "w": 40, "h": 20, "tooltip": "Hi"})");
  h.host.hoverAt({10, 10});
  h.host.pump(799ms);
  EXPECT_FALSE(h.host.exists(ui::Finder::byText("Hi")));
  h.host.pump(1ms);
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("Hi")));
  h.host.mouseLeave();
  h.host.pump();
  EXPECT_FALSE(h.host.exists(ui::Finder::byText("Hi")));
}

// A number badge shows as text. A badge control description shows its own label. A skipped "badge"
// is left to the control, and the probe does not draw it.
TEST(LayoutControl, BadgeFromTextOrDescription) {
  ControlHarness h;
  ControlRef root = h.show(in(R"("_c": "TestColumn", "_i": 1)", R"({"_c": "Probe", "_i": 2, "badge": 3},
      {"_c": "Probe", "_i": 3, "badge": {"_c": "Badge", "_i": 4, "label": "new"}},
      {"_c": "Probe", "_i": 5, "badge": "x", "_internals": {"skip_properties": ["badge"]}})"));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("3")));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("new")));
  EXPECT_FALSE(h.host.exists(ui::Finder::byText("x")));
  // A change of the badge rebuilds the badged control.
  h.control(4)->update(wireMap(R"({"label": "newer"})"), true);
  h.host.pump();
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("newer")));
}

}  // namespace
}  // namespace tundel::test
