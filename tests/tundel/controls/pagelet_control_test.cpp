// The Pagelet: a scaffold of its own anywhere in a layout, its height rule,
// its drawers and methods.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/controls/pagelet_control.h"
#include "tundel/widgets/control_widget.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace tundel::test {
namespace {

using namespace std::chrono_literals;

// Builds the wire JSON for a Probe control of the given id and size; probe(2, 50, 50) gives {"_c":
// "Probe", "_i": 2, "w": 50, "h": 50}.
std::string probe(int id, int w, int h) {
  return R"({"_c": "Probe", "_i": )" + std::to_string(id) + R"(, "w": )" + std::to_string(w) + R"(, "h": )" +
         std::to_string(h) + "}";
}

// Whether control `id` is built anywhere in the tree.
bool shows(const ControlHarness& h, int64_t id) {
  return h.host.exists(ui::Finder::byPredicate("control " + std::to_string(id), [id](const ui::Element& e) {
    // The cast yields null for widgets that are not ControlWidgets, so those elements never match.
    const auto* w = dynamic_cast<const ControlWidget*>(&e.widget());
    return w && w->props.control->id() == id;
  }));
}

// The answer of a method call: its value, or its error text.
QCoro::Task<void> callInto(ControlRef control, std::string name, std::string& error, bool& done) {
  // The call is given a 1000 ms limit, and the message of any std::exception it throws is stored
  // in error; done is set on both paths.
  try {
    co_await control->invokeMethod(std::move(name), Value(), 1000ms);
  } catch (const std::exception& e) {
    error = e.what();
  }
  done = true;
}

// Returns an empty string when the method succeeded, otherwise the error text.
std::string call(ControlHarness& h, int64_t id, const std::string& name) {
  std::string error;
  bool done = false;
  // waitFor runs the coroutine to its end, so done being false means it never finished.
  QCoro::waitFor(callInto(h.control(id), name, error, done));
  EXPECT_TRUE(done);
  // Settling lets the widget tree reflect the method's effect before a test checks what is shown.
  h.host.pumpAndSettle();
  return error;
}

TEST(PageletControl, TheScaffoldPlacesItsSlotsInThePageletsBounds) {
  ControlHarness h({}, {400, 300});
  h.show(R"({"_c": "Pagelet", "_i": 1, "bgcolor": "#ff0000", "content": )" + probe(2, 50, 50) +
         R"(, "navigation_bar": )" + probe(3, 400, 40) + R"(, "floating_action_button": )" + probe(4, 30, 30) +
         R"(, "floating_action_button_location": "start_float", "bottom_appbar": )" + probe(5, 400, 60) + "}");
  EXPECT_TRUE(h.errorBoxes().empty());
  // With no height rule of its own, the Pagelet fills the whole 400 by 300 harness.
  EXPECT_EQ(h.boundsOf(1), ui::Rect::fromLTWH(0, 0, 400, 300));
  EXPECT_EQ(h.boundsOf(2).topLeft(), ui::Offset(0, 0));
  // The 40 px navigation bar sits at the bottom, 300 - 40 = 260, and the 60 px bottom app bar is
  // not built at all.
  EXPECT_EQ(h.boundsOf(3), ui::Rect::fromLTWH(0, 260, 400, 40)) << "the navigation bar wins over the bottom app bar";
  EXPECT_FALSE(shows(h, 5));
  const ui::Rect fab = h.boundsOf(4);
  EXPECT_LT(fab.left, 200) << "start_float puts the button at the start";
  EXPECT_LT(fab.bottom, 260) << "above the bottom bar";
  // The point lies outside the 50 by 50 content probe, so the Pagelet's red bgcolor shows through.
  EXPECT_EQ(h.host.pixelAt({300, 100}, h.host.render()), QColor(255, 0, 0));
}

TEST(PageletControl, AnOffsetPlacesTheFloatingButtonThere) {
  const struct {
    const char* location;
    ui::Offset topLeft;
  } cases[] = {
      {R"({"x": 12, "y": 34})", {12, 34}},
      {"[100, 8]", {100, 8}},
      // Too short for an offset: the default place, 16 px from the end and bottom.
      {"[100]", {400 - 16 - 30, 300 - 16 - 30}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh harness, so no layout carries over between locations.
    ControlHarness h({}, {400, 300});
    h.show(R"({"_c": "Pagelet", "_i": 1, "content": )" + probe(2, 50, 50) + R"(, "floating_action_button": )" +
           probe(4, 30, 30) + R"(, "floating_action_button_location": )" + c.location + "}");
    EXPECT_TRUE(h.errorBoxes().empty()) << c.location;
    EXPECT_EQ(h.boundsOf(4).topLeft(), c.topLeft) << c.location;
  }
}

TEST(PageletControl, OnlyAppBarTypesTakeTheAppBarSlot) {
  const struct {
    const char* appbar;
    bool shown;
  } cases[] = {
      {R"({"_c": "AppBar", "_i": 3})", true},
      {R"({"_c": "CupertinoAppBar", "_i": 3})", true},
      {R"({"_c": "Probe", "_i": 3, "w": 400, "h": 40})", false},
  };
  // The same id 3 is used as an AppBar, a CupertinoAppBar and a plain Probe; only the Probe is
  // left out of the slot.
  for (const auto& c : cases) {
    ControlHarness h({}, {400, 300});
    h.show(R"({"_c": "Pagelet", "_i": 1, "content": )" + probe(2, 50, 50) + R"(, "appbar": )" + c.appbar + "}");
    EXPECT_EQ(shows(h, 3), c.shown) << c.appbar;
  }
}

TEST(PageletControl, AnUnboundedHeightNeedsAHeight) {
  const std::string unbounded =
      "Error displaying Pagelet: height is unbounded. | Either set a fixed \"height\" or "
      "nest Pagelet inside expanded control or control with a fixed height.";
  const struct {
    const char* pagelet;
    std::vector<std::string> errors;
    double height;
  } cases[] = {
      {R"("content": {"_c": "Probe", "_i": 2})", {unbounded}, 0},
      {R"("content": {"_c": "Probe", "_i": 2}, "height": 120)", {}, 120},
      {R"("height": 120)", {"Pagelet.content must be provided and visible"}, 0},
      {R"("height": 120, "content": {"_c": "Probe", "_i": 2, "visible": false})",
       {"Pagelet.content must be provided and visible"},
       0},
  };
  for (const auto& c : cases) {
    ControlHarness h({}, {400, 300});
    // Inside a TestColumn the Pagelet gets no height bound, so it must set a height of its own.
    h.show(std::string(R"({"_c": "TestColumn", "_i": 9, "controls": [{"_c": "Pagelet", "_i": 1, )") + c.pagelet +
           "}]}");
    EXPECT_EQ(h.errorBoxes(), c.errors) << c.pagelet;
    // Bounds are only checked for cases that render without an error box.
    if (c.errors.empty()) {
      EXPECT_EQ(h.boundsOf(1).height(), c.height) << c.pagelet;
    }
  }
}

TEST(PageletControl, DrawerMethodsOpenAndCloseTheDrawersAndClosingSendsDismiss) {
  ControlHarness h({}, {400, 300});
  h.show(R"({"_c": "Pagelet", "_i": 1, "content": )" + probe(2, 50, 50) + R"(, "drawer": )" + probe(3, 200, 300) +
         R"(, "end_drawer": )" + probe(4, 200, 300) + "}");
  const struct {
    const char* method;
    int64_t drawer;
  } cases[] = {{"show_drawer", 3}, {"show_end_drawer", 4}};
  for (const auto& c : cases) {
    // Drawers stay unbuilt until they are opened.
    EXPECT_FALSE(shows(h, c.drawer)) << c.method;
    EXPECT_EQ(call(h, 1, c.method), "") << c.method;
    EXPECT_TRUE(shows(h, c.drawer)) << c.method;
    // Clearing the events first means only the events sent by closing are counted.
    h.session.events.clear();
    // The first four characters are replaced, so "show_drawer" becomes "close_drawer" and
    // "show_end_drawer" becomes "close_end_drawer".
    EXPECT_EQ(call(h, 1, std::string(c.method).replace(0, 4, "close")), "") << c.method;
    ASSERT_EQ(h.session.events.size(), 1u) << c.method;
    // The dismiss event goes to the drawer control, not to the Pagelet.
    EXPECT_EQ(h.session.events[0].target, c.drawer) << c.method;
    EXPECT_EQ(h.session.events[0].name, "dismiss") << c.method;
  }
  // An unknown name comes back as error text rather than being ignored.
  EXPECT_EQ(call(h, 1, "fly"), "Unknown Pagelet method: fly");
}

}  // namespace
}  // namespace tundel::test
