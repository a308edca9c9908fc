// The container's box on pixels, its handlers by subscription, and its blur
// value.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/controls/container_control.h"
#include "tundel/models/control.h"
#include "ui/material/theme/theme.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tundel::test {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<RecordingSession::Event>;

// Compares red, green and blue only and ignores alpha. The default tolerance of 24 per channel
// allows for anti-aliased edges.
bool near(QColor a, QColor b, int tolerance = 24) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(ContainerControl, PaintsColourRadiusBorderAndShadow) {
  ControlHarness h;
  // The outer box only makes room for the shadow.
  h.show(R"({"_c": "Container", "_i": 1, "padding": 30, "content":
      {"_c": "Container", "_i": 2, "width": 100, "height": 60, "bgcolor": "#ff0000", "border_radius": 20,
       "border": {"top": {"width": 4, "color": "#0000ff"}, "right": {"width": 4, "color": "#0000ff"},
                  "bottom": {"width": 4, "color": "#0000ff"}, "left": {"width": 4, "color": "#0000ff"}},
       "shadow": [{"color": "#000000", "blur_radius": 0, "offset": [0, 10]}]}})");
  const QImage image = h.host.render(Qt::white);
  EXPECT_EQ(h.boundsOf(2), ui::Rect::fromLTWH(30, 30, 100, 60));
  const auto at = [&](double x, double y) { return h.host.pixelAt({x, y}, image); };
  // (80, 60) is the inner box's centre: (30 + 50, 30 + 30).
  EXPECT_TRUE(near(at(80, 60), Qt::red)) << at(80, 60).name().toStdString();
  // (80, 31) is 1 px into the 4 px top border, and (31, 60) is 1 px into the left border.
  EXPECT_TRUE(near(at(80, 31), Qt::blue)) << "border: " << at(80, 31).name().toStdString();
  EXPECT_TRUE(near(at(31, 60), Qt::blue)) << "border: " << at(31, 60).name().toStdString();
  // The rounded corner leaves the page white; a square box would be blue there.
  EXPECT_TRUE(near(at(31, 31), Qt::white)) << "corner: " << at(31, 31).name().toStdString();
  // The shadow shows 10 below the box.
  EXPECT_TRUE(near(at(80, 95), Qt::black)) << "shadow: " << at(80, 95).name().toStdString();
  EXPECT_TRUE(near(at(80, 105), Qt::white));
}

// A colour role name in a container's colours resolves against the theme in
// effect, like a colour text would.
TEST(ContainerControl, ColourRoleNamesTakeTheThemesColours) {
  // The expected colours come from the fallback theme; role names are written in lower case, for
  // example "primarycontainer".
  const ui::material::ColorScheme& scheme = ui::material::Theme::fallback().colorScheme;
  const struct {
    const char* role;
    ui::Color expected;
  } cases[] = {
      {"primary", scheme.primary},
      {"primarycontainer", scheme.primaryContainer},
      {"error", scheme.error},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(std::string(R"({"_c": "Container", "_i": 1, "width": 40, "height": 40, "bgcolor": ")") + c.role +
           R"("})");
    const QImage image = h.host.render(Qt::white);
    // Feeds the colour's packed value to QColor as ARGB; tolerance 2 allows only rounding.
    const QColor expected = QColor::fromRgba(c.expected.value());
    EXPECT_TRUE(near(h.host.pixelAt({20, 20}, image), expected, 2))
        << c.role << ": " << h.host.pixelAt({20, 20}, image).name().toStdString();
  }
}

// Each case gives the cursor while hovering and the events after one mouse tap. A long-press
// subscription, ink alone or disabled gives the basic cursor and records no click.
TEST(ContainerControl, HandlersFollowTheSubscriptions) {
  const struct {
    const char* name;
    std::string props;
    Events afterTap;
    ui::SystemMouseCursor cursor;
  } cases[] = {
      {"click", R"("on_click": true)", {{2, "click", "null"}}, ui::SystemMouseCursor::click},
      {"click with ink", R"("on_click": true, "ink": true)", {{2, "click", "null"}}, ui::SystemMouseCursor::click},
      {"long press only", R"("on_long_press": true)", {}, ui::SystemMouseCursor::basic},
      {"ink without subscriptions", R"("ink": true)", {}, ui::SystemMouseCursor::basic},
      {"disabled", R"("on_click": true, "disabled": true)", {}, ui::SystemMouseCursor::basic},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [{"_c": "Container", "_i": 2, "width": 50, "height": 50, )" +
           c.props + "}]}");
    h.host.hoverAt({20, 20});
    h.host.pump();
    EXPECT_EQ(h.host.cursor(), c.cursor) << c.name;
    h.host.tapAt({20, 20}, ui::PointerDeviceKind::mouse);
    // Settling lets the tap and any ink finish before the events are read.
    h.host.pumpAndSettle();
    EXPECT_EQ(h.session.events, c.afterTap) << c.name;
  }
}

// The disabled flag sits on the column, not on the container, and still stops the click.
TEST(ContainerControl, DisabledAncestorRemovesTheHandlers) {
  ControlHarness h;
  h.show(R"({"_c": "TestColumn", "_i": 1, "disabled": true, "controls": [
      {"_c": "Container", "_i": 2, "width": 50, "height": 50, "on_click": true}]})");
  h.host.tapAt({20, 20});
  h.host.pumpAndSettle();
  EXPECT_TRUE(h.session.events.empty());
}

TEST(ContainerControl, HoverAloneReportsEnterAndExitAndKeepsTheCursor) {
  ControlHarness h;
  h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [
      {"_c": "Container", "_i": 2, "width": 50, "height": 50, "on_hover": true}]})");
  h.host.hoverAt({20, 20});
  h.host.pump();
  EXPECT_EQ(h.host.cursor(), ui::SystemMouseCursor::basic);
  h.host.hoverAt({200, 200});
  h.host.pump();
  // Hover sends true on entering and false on leaving, and without on_click the cursor stays
  // basic.
  EXPECT_EQ(h.session.events, (Events{{2, "hover", "true"}, {2, "hover", "false"}}));
}

TEST(ContainerControl, AnimatedChangeReportsItsEnd) {
  // The backend leaves the size to the container itself, which animates it.
  ControlHarness h;
  h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [
      {"_c": "Container", "_i": 2, "width": 50, "height": 50, "animate": 300, "on_animation_end": true,
       "_internals": {"skip_properties": ["width", "height", "margin"]}}]})");
  // Width 150 is in the skipped properties, so the container animates from 50 over its 300 ms
  // instead of jumping.
  h.control(2)->updateProperties(ValueMap{{"width", 150}}, true, false);
  h.host.pump();
  // At 150 ms, half of the 300 ms animation, the width lies strictly between 50 and 150.
  h.host.pump(150ms);
  const double halfway = h.boundsOf(2).width();
  EXPECT_GT(halfway, 50);
  EXPECT_LT(halfway, 150);
  h.host.pumpAndSettle();
  EXPECT_EQ(h.boundsOf(2).width(), 150);
  // The end is reported once, with "container" as its data.
  EXPECT_EQ(h.session.events, (Events{{2, "animation_end", "container"}}));
}

// A number gives both sigmas, and a one-item list does the same. A two-item list gives x then y,
// an empty list gives zeros, and a map key left out is 0. Even a string gives a blur, with both
// sigmas at 0.
TEST(ContainerBlur, NumberListAndMapGiveTheSigmas) {
  const struct {
    Value value;
    double x, y;
  } cases[] = {
      {Value(5), 5, 5},
      {Value(ValueList{Value(5)}), 5, 5},
      {Value(ValueList{Value(5), Value(2)}), 5, 2},
      {Value(ValueList{}), 0, 0},
      {Value(ValueMap{{"sigma_x", 3}}), 3, 0},
      {Value("blurry"), 0, 0},
  };
  for (const auto& c : cases) {
    const auto blur = parseBlur(c.value);
    ASSERT_TRUE(blur) << c.value.debugString();
    EXPECT_EQ(blur->sigmaX, c.x) << c.value.debugString();
    EXPECT_EQ(blur->sigmaY, c.y) << c.value.debugString();
  }
}

}  // namespace
}  // namespace tundel::test
