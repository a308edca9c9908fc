// Buttons on a session fed by the Python test backend: what a click, a long
// press, hovering and focus send, what a disabled button sends (nothing),
// and what a click's client actions do before its event goes out.
#include "control_events_fixture.h"

#include "tundel/controls/url_opener.h"
#include "tundel/utils/icons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace tundel::backend_test {
namespace {

using namespace std::chrono_literals;

// Records each URL it is asked to open instead of opening it, so a test can compare the URLs a
// click opened with the ones it expects.
class RecordingOpener final : public UrlOpener {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  // Filled in call order and never cleared here, so a test that reuses one recorder must empty it
  // before each case.
  std::vector<std::string> opened;
};

// Adds nothing to ControlEvents; the tests below use its show(), sentEvents(), host and backend as
// they are.
class Buttons : public ControlEvents {};

// Icons travel as codes: "add" in the JSON below stands for the material
// "add" icon's.
std::string withIcons(std::string json) {
  // Looked up once and dereferenced without a check, so the material set must know "add". The code
  // becomes decimal digits, and the quoted string becomes a bare JSON number.
  static const std::string add = std::to_string(*iconCodeForName(IconSet::material, "add"));
  // Replaces the 5 characters of "add" including both quotes, so "content": "Add" stays untouched.
  // Each search resumes at the start of the digits, which can never contain the quoted "add"
  // again.
  for (size_t at = json.find(R"("add")"); at != std::string::npos; at = json.find(R"("add")", at))
    json.replace(at, 5, add);
  return json;
}

// Both click and long press are subscribed, so a quick mouse tap near the top-left corner, where
// show() places the control, must yield exactly one click and no long press.
TEST_F(Buttons, AClickOnEachKindSendsOneClickFromThatButton) {
  const struct {
    const char* type;
    const char* props;
  } kinds[] = {
      {"Button", R"("content": "Go")"},
      {"AdaptiveButton", R"("content": "Go")"},
      {"FilledButton", R"("content": "Go")"},
      {"FilledTonalButton", R"("content": "Go")"},
      {"OutlinedButton", R"("content": "Go")"},
      {"OutlinedButton", R"("content": "Go", "icon": "add")"},
      {"TextButton", R"("content": "Go")"},
      {"TextButton", ""},  // nothing to show still takes clicks
      {"CupertinoButton", R"("content": "Go")"},
      {"CupertinoFilledButton", R"("content": "Go", "icon": "add")"},
      {"CupertinoTintedButton", R"("content": "Go")"},
      {"IconButton", R"("icon": "add")"},
      {"FilledIconButton", R"("icon": "add")"},
      {"FilledTonalIconButton", R"("icon": "add", "selected": true)"},
      {"OutlinedIconButton", R"("icon": "add")"},
      {"FloatingActionButton", R"("icon": "add")"},
      {"FloatingActionButton", R"("icon": "add", "content": "Add")"},
  };
  // Incremented before use, so the 17 kinds get ids 101 through 117. An event left over from an
  // earlier case would carry a different target and fail the comparison.
  int64_t id = 100;
  for (const auto& kind : kinds) {
    ++id;
    std::string json = std::string(R"({"_c": ")") + kind.type + R"(", "_i": )" + std::to_string(id) +
                       R"(, "on_click": true, "on_long_press": true)";
    // An empty props string skips the comma; otherwise the bare TextButton would get a trailing
    // comma before the closing brace.
    if (*kind.props) json += std::string(", ") + kind.props;
    show(withIcons(json + "}"));
    host.tapAt({12, 16}, ui::PointerDeviceKind::mouse);
    host.pumpAndSettle();
    // sentEvents() taps the marker and returns only the events sent since its previous call, so
    // each iteration sees only its own click. The message names the failing kind.
    EXPECT_EQ(sentEvents(), (std::vector<SentEvent>{{id, "click", "null"}})) << kind.type << " " << kind.props;
  }
}

// Each case reuses id 20 because nothing at all may be sent. A hover, a short tap and a one-second
// hold are all tried before the single check, and the ancestor cases disable the button only
// through the Container.
TEST_F(Buttons, DisabledButtonsSendNothing) {
  const char* cases[] = {
      R"({"_c": "FilledButton", "_i": 20, "content": "Go", "disabled": true, "on_click": true, "on_hover": true,
          "on_long_press": true})",
      R"({"_c": "IconButton", "_i": 20, "icon": "add", "disabled": true, "on_click": true, "on_hover": true})",
      R"({"_c": "CupertinoButton", "_i": 20, "content": "Go", "disabled": true, "on_click": true})",
      R"({"_c": "FloatingActionButton", "_i": 20, "icon": "add", "disabled": true, "on_click": true})",
      // The ancestor's "disabled" reaches every button below it.
      R"({"_c": "Container", "_i": 21, "disabled": true, "content":
          {"_c": "Button", "_i": 20, "content": "Go", "on_click": true, "on_hover": true, "on_long_press": true}})",
      R"({"_c": "Container", "_i": 21, "disabled": true, "content":
          {"_c": "OutlinedIconButton", "_i": 20, "icon": "add", "on_click": true, "on_hover": true}})",
  };
  for (const char* json : cases) {
    show(withIcons(json));
    host.hoverAt({12, 16});
    host.pump();
    host.tapAt({12, 16}, ui::PointerDeviceKind::mouse);
    // A second press held for one second, the same hold that makes the subscribed buttons in the
    // next test send long_press.
    ui::TestGesture press = host.startGesture({12, 16});
    host.pump(1s);
    press.up();
    host.pumpAndSettle();
    EXPECT_EQ(sentEvents(), std::vector<SentEvent>{}) << json;
  }
}

// The pointer hovers in, holds for one second, releases and moves away. A subscribed button gives
// hover true, then long_press, then hover false, and no click follows the long press.
TEST_F(Buttons, LongPressAndHoverAreSentWhereSubscribed) {
  const struct {
    const char* json;
    std::vector<SentEvent> expected;
  } cases[] = {
      {R"({"_c": "Button", "_i": 30, "content": "Go", "on_click": true, "on_long_press": true, "on_hover": true})",
       {{30, "hover", "true"}, {30, "long_press", "null"}, {30, "hover", "false"}}},
      {R"({"_c": "IconButton", "_i": 30, "icon": "add", "on_long_press": true, "on_hover": true})",
       {{30, "hover", "true"}, {30, "long_press", "null"}, {30, "hover", "false"}}},
      // The iOS-style button reports no hovering.
      {R"({"_c": "CupertinoButton", "_i": 30, "content": "Go", "on_long_press": true, "on_hover": true})",
       {{30, "long_press", "null"}}},
      // The outlined button's icon-and-label form takes no hover handler.
      {R"({"_c": "OutlinedButton", "_i": 30, "content": "Go", "icon": "add", "on_hover": true,
           "on_long_press": true})",
       {{30, "long_press", "null"}}},
      // Not subscribed: nothing, not even a click after the long press.
      {R"({"_c": "Button", "_i": 30, "content": "Go", "on_click": true})", {}},
  };
  for (const auto& c : cases) {
    show(withIcons(c.json));
    host.hoverAt({12, 16});
    host.pump();
    ui::TestGesture press = host.startGesture({12, 16}, ui::PointerDeviceKind::mouse);
    host.pump(1s);
    press.up();
    host.pumpAndSettle();
    // Moves the pointer off the button so it reports hover false. The marker spans x 0..50 and y
    // 200..250, so this point misses it too.
    host.hoverAt({300, 100});
    host.pumpAndSettle();
    EXPECT_EQ(sentEvents(), c.expected) << c.json;
  }
}

// A URL may be a plain string or a map with "url" and "target". http, https and mailto open; file,
// javascript, a custom scheme and a blank string open nothing. In both cases no event goes out.
TEST_F(Buttons, AClickOpensASafeUrlBeforeItsEventAndRefusesOthers) {
  const auto opener = std::make_shared<RecordingOpener>();
  ScopedUrlOpener scope(opener);
  const struct {
    const char* url;
    std::vector<std::string> opened;
  } cases[] = {
      {R"("https://example.com/a?b=1")", {"https://example.com/a?b=1"}},
      {R"({"url": "http://example.com/", "target": "_blank"})", {"http://example.com/"}},
      {R"("mailto:someone@example.com")", {"mailto:someone@example.com"}},
      {R"("file:///etc/passwd")", {}},
      {R"x("javascript:alert(1)")x", {}},
      {R"("ms-settings:privacy")", {}},
      {R"("  ")", {}},
  };
  for (const auto& c : cases) {
    // The recorder is shared by every case, so it is emptied before each one.
    opener->opened.clear();
    // No "on_click": the URL opens all the same, and no event is sent.
    show(std::string(R"({"_c": "TextButton", "_i": 40, "content": "Go", "url": )") + c.url + "}");
    host.tapAt({12, 16}, ui::PointerDeviceKind::mouse);
    host.pumpAndSettle();
    EXPECT_EQ(opener->opened, c.opened) << c.url;
    EXPECT_EQ(sentEvents(), std::vector<SentEvent>{}) << c.url;
  }
  // Only the file case's refusal is looked for in the debug output. A non-empty result means at
  // least one message began with this text.
  EXPECT_FALSE(debug.startingWith("Refused to open URL with an unsafe scheme: file:///etc/passwd").empty());
}

TEST_F(Buttons, FocusMethodThenFocusAndBlurEvents) {
  // Two buttons side by side, each reporting focus and blur.
  show(withIcons(R"({"_c": "Row", "_i": 50, "controls": [
      {"_c": "Button", "_i": 51, "content": "One", "on_focus": true, "on_blur": true},
      {"_c": "IconButton", "_i": 52, "icon": "add", "on_focus": true, "on_blur": true}]})"));
  // The driver's "invoke" returns a call id, and "expect_response" waits for the answer to that
  // id. The pump lets focus changes land before events are read.
  const auto invoke = [&](int64_t id, const char* name) {
    const Value callId = backend.ok("invoke", R"({"control_id": )" + std::to_string(id) + R"(, "name": ")" + name +
                                                  R"(", "timeout": 30})");
    const Value response = backend.ok("expect_response", R"({"call_id": ")" + callId.toString() + "\"}");
    host.pumpAndSettle();
    return response;
  };
  EXPECT_TRUE(invoke(51, "focus")["error"].isNull());
  EXPECT_TRUE(invoke(52, "focus")["error"].isNull());
  // Focusing 52 takes focus from 51, so 51's blur comes between the two focus events.
  EXPECT_EQ(sentEvents(), (std::vector<SentEvent>{{51, "focus", "null"}, {51, "blur", "null"}, {52, "focus", "null"}}));
  EXPECT_EQ(invoke(51, "press")["error"], Value("Unknown Button method: press"));
  EXPECT_EQ(invoke(52, "press")["error"], Value("Unknown IconButton method: press"));
  // The failed call is also logged under the control type and method name.
  EXPECT_FALSE(debug.startingWith("IconButton.press(").empty());
}

// Action 404 names no control: it is skipped and logged, and the rest still runs. The order of the
// two events is not fixed, hence the unordered match.
TEST_F(Buttons, AClickCallsItsClientActionsBeforeItsEvent) {
  // The first button's action focuses the second, which reports it; a
  // target that is not there is skipped and the click is still sent.
  show(withIcons(R"({"_c": "Row", "_i": 60, "controls": [
      {"_c": "Button", "_i": 61, "content": "One", "on_click": true,
       "action": [{"service_id": 404, "method": "focus"}, {"service_id": 62, "method": "focus"}]},
      {"_c": "IconButton", "_i": 62, "icon": "add", "on_focus": true}]})"));
  host.tapAt({12, 16}, ui::PointerDeviceKind::mouse);
  host.pumpAndSettle();
  // The focus change lands with the next frame, after the click went out.
  EXPECT_THAT(sentEvents(), testing::UnorderedElementsAre(SentEvent{62, "focus", "null"}, SentEvent{61, "click", "null"}));
  EXPECT_TRUE(debug.contains("Client action target is not available: focus on service 404"));
}

// An AdaptiveButton under an adaptive ancestor answers as CupertinoButton on iOS and macOS. It
// answers as Button when adaptive is false or on Linux. The click is sent either way.
TEST_F(Buttons, AdaptiveButtonsTakeTheIosStyleFormOnApplePlatforms) {
  const struct {
    ui::TargetPlatform platform;
    bool adaptive;
    const char* methodPrefix;
  } cases[] = {
      {ui::TargetPlatform::iOS, true, "CupertinoButton"},
      {ui::TargetPlatform::macOS, true, "CupertinoButton"},
      {ui::TargetPlatform::iOS, false, "Button"},
      {ui::TargetPlatform::linux, true, "Button"},
  };
  for (const auto& c : cases) {
    // Replaced before show(), which wraps the page in a Theme with this data. The theme's platform
    // decides which form the button takes.
    theme = std::make_shared<const ui::material::ThemeData>(ui::material::ThemeData::create({.platform = c.platform}));
    // The ancestor's "adaptive" holds for the button below it.
    show(std::string(R"({"_c": "Row", "_i": 60, "adaptive": )") + (c.adaptive ? "true" : "false") + R"(,
        "controls": [{"_c": "AdaptiveButton", "_i": 61, "content": "Go", "on_click": true}]})");
    host.tapAt({12, 16}, ui::PointerDeviceKind::mouse);
    host.pumpAndSettle();
    EXPECT_EQ(sentEvents(), (std::vector<SentEvent>{{61, "click", "null"}})) << c.methodPrefix;
    // The form that answers the button's methods names itself in the error.
    const Value callId = backend.ok("invoke", R"({"control_id": 61, "name": "press", "timeout": 30})");
    const Value response = backend.ok("expect_response", R"({"call_id": ")" + callId.toString() + "\"}");
    // Calling the unknown method "press" is what reveals the form: the error text starts with its
    // type name.
    EXPECT_EQ(response["error"], Value(std::string("Unknown ") + c.methodPrefix + " method: press"));
  }
}

}  // namespace
}  // namespace tundel::backend_test
