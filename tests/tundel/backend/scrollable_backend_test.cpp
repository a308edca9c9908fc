// Scrolling columns on a session fed by the Python test backend: the scroll
// modes, content shorter than the view, "scroll_to", "auto_scroll" and the
// throttled "scroll" event.
#include "control_events_fixture.h"

#include "tundel/utils/numbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>

namespace tundel::backend_test {
namespace {

using namespace std::chrono_literals;
using transport_test::spinUntil;

// Column `id` (10 unless told), 100 x 100, holding `count` containers
// id + 1, id + 2, ... keyed "c0", "c1", ..., each 40 high: ten of them
// scroll up to 300.
std::string column(const std::string& props, int count = 10, int id = 10) {
  std::string json = R"({"_c": "Column", "_i": )" + std::to_string(id) +
                     R"(, "width": 100, "height": 100, "spacing": 0)" + props +
                     R"(, "controls": [)";
  for (int i = 0; i < count; ++i) {
    if (i) json += ",";
    json += R"({"_c": "Container", "_i": )" + std::to_string(id + 1 + i) + R"(, "key": "c)" + std::to_string(i) +
            R"(", "width": 100, "height": 40})";
  }
  return json + "]}";
}

// A field of an event's data as the fixture prints it ("name: value, ..."),
// numbers as whole numbers; empty when absent.
std::string field(const std::string& data, const std::string& name) {
  const size_t at = data.find(name + ": ");
  if (at == std::string::npos) return {};
  const size_t from = at + name.size() + 2;
  const std::string text = data.substr(from, data.find_first_of(",}", from) - from);
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return text;
  return std::to_string(std::lround(std::stod(text)));
}

// Each "scroll" event of column 10 as its kind, its direction or delta, and
// where the content was.
std::vector<std::string> kinds(const std::vector<SentEvent>& events) {
  std::vector<std::string> out;
  for (const SentEvent& e : events) {
    if (e.target != 10 || e.name != "scroll") {
      out.push_back("unexpected " + e.name);
      continue;
    }
    std::string line = field(e.data, "event_type");
    if (const std::string d = field(e.data, "direction"); !d.empty()) line += " " + d;
    if (const std::string d = field(e.data, "scroll_delta"); !d.empty()) line += " by " + d;
    out.push_back(line + " at " + field(e.data, "pixels"));
  }
  return out;
}

class ScrollingColumn : public ControlEvents {
 protected:
  // How far the column's content is scrolled, read off its first child.
  double scrolled() { return -host.globalRect(ui::Finder::byKey(ui::ValueKey("c0"))).top; }

  void wheel(double dy) {
    host.scrollAt({50, 50}, {0, dy});
    host.pumpAndSettle();
  }

  // The backend calls "scroll_to" on the column; the call's error.
  Value scrollTo(const std::string& argsJson) {
    const Value answer = backend.ok("call", R"({"control_id": 10, "name": "scroll_to", "args": )" + argsJson + "}");
    host.pumpAndSettle();
    const ValueList* resultAndError = answer.asList();
    if (!resultAndError || resultAndError->size() != 2) return Value("no answer: " + answer.debugString());
    return (*resultAndError)[1];
  }

  // The backend sets the height of container `id`; returns once it arrived.
  void setHeight(int64_t id, int height) {
    backend.ok("set_property",
               R"({"control_id": )" + std::to_string(id) + R"(, "key": "height", "value": )" +
                   std::to_string(height) + "}");
    ASSERT_TRUE(spinUntil([&] { return rawProperty(*control(id), "height") == Value(int64_t(height)); }));
    host.pumpAndSettle();
  }
};

TEST_F(ScrollingColumn, EachModeScrollsAndAnUnknownModeDoesNot) {
  const struct {
    const char* scroll;
    double afterWheel;
  } cases[] = {
      {R"("auto")", 60},
      {R"("ADAPTIVE")", 60},
      {R"("always")", 60},
      {R"("hidden")", 60},
      {R"({"mode": "always", "thickness": 12, "orientation": "left"})", 60},
      {"true", 60},
      {R"("sideways")", 0},
      {"null", 0},
  };
  int id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scroll);
    show(column(std::string(R"(, "scroll": )") + c.scroll, 10, id += 20));
    wheel(60);
    EXPECT_EQ(scrolled(), c.afterWheel);
  }
}

TEST_F(ScrollingColumn, ShortContentStillFollowsTheColumnsAlignment) {
  const struct {
    const char* alignment;
    double top;
  } cases[] = {
      {"start", 0},
      {"center", 30},
      {"end", 60},
  };
  int id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    show(column(std::string(R"(, "scroll": "auto", "alignment": ")") + c.alignment + "\"", 1, id += 20));
    EXPECT_EQ(-scrolled(), c.top);
  }
}

TEST_F(ScrollingColumn, ScrollToMovesByOffsetDeltaOrKey) {
  const struct {
    const char* args;
    double scrolled;
  } cases[] = {
      {R"({"offset": 50})", 50},
      {R"({"offset": -1})", 300},
      {R"({"offset": -51})", 250},
      {R"({"offset": 1000})", 300},
      {R"({"delta": 100})", 100},
      {R"({"delta": -100})", 0},
      {R"({"offset": 120, "duration": 200, "curve": "easeIn"})", 120},
      {R"({"offset": 70, "delta": 10})", 70},
      {R"({"scroll_key": {"_type": "scroll", "value": "last"}})", 300},
      {R"({"scroll_key": {"_type": "scroll", "value": "last"}, "duration": 300})", 300},
      // A key no control registered falls back to the offset or the delta.
      {R"({"scroll_key": {"_type": "scroll", "value": "nowhere"}, "delta": 30})", 30},
      {R"({})", 0},
  };
  std::string json = column(R"(, "scroll": "auto")");
  // The last child carries a scroll key instead of a value key.
  json.replace(json.find(R"("key": "c9")"), 11, R"("key": {"_type": "scroll", "value": "last"})");
  show(json);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    ASSERT_EQ(scrollTo(R"({"offset": 0})"), Value());
    ASSERT_EQ(scrolled(), 0);
    EXPECT_EQ(scrollTo(c.args), Value());
    EXPECT_EQ(scrolled(), c.scrolled);
  }
}

TEST_F(ScrollingColumn, AutoScrollFollowsTheEndUntilTheUserScrollsAway) {
  show(column(R"(, "scroll": "auto", "auto_scroll": true)"));
  EXPECT_EQ(scrolled(), 300) << "starts at the end";

  setHeight(20, 240);
  EXPECT_EQ(scrolled(), 500) << "follows the grown content";

  wheel(-100);
  setHeight(20, 340);
  EXPECT_EQ(scrolled(), 400) << "stays where the user scrolled to";

  // Back within 40 pixels of the end: following again.
  wheel(180);
  ASSERT_EQ(scrolled(), 580);
  setHeight(20, 440);
  EXPECT_EQ(scrolled(), 700);
}

TEST_F(ScrollingColumn, ScrollEventsAreThrottledPerKind) {
  show(column(R"(, "scroll": "auto", "on_scroll": true)"));
  // Two wheel turns at the same moment: the second one's events come within
  // the default 10 milliseconds of the first one's of the same kinds.
  host.scrollAt({50, 50}, {0, 30});
  host.scrollAt({50, 50}, {0, 30});
  host.pumpAndSettle();
  // Only the first turn is reported, up to where it ended; the direction
  // going back to idle is a second "user" within the interval.
  EXPECT_EQ(kinds(sentEvents()),
            (std::vector<std::string>{"user reverse at 0", "start at 0", "update by 30 at 30", "end at 30"}));

  // A later turn is reported again.
  wheel(30);
  EXPECT_EQ(kinds(sentEvents()),
            (std::vector<std::string>{"user reverse at 60", "start at 60", "update by 30 at 90", "end at 90"}));
}

}  // namespace
}  // namespace tundel::backend_test
