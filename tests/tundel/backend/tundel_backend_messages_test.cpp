// Incoming messages against the Python test backend: patches, standard
// output, crashes, and input that must not end the session.
#include "backend_session_fixture.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using transport_test::spinUntil;

class TundelBackendMessages : public RunningSession {};

TEST_F(TundelBackendMessages, PatchesChangeTheTree) {
  backend.ok("set_property", R"({"control_id": 11, "key": "value", "value": "changed"})");
  ASSERT_TRUE(spinUntil([&] { return control(11)->getString("value") == "changed"; }));

  // Insert a new control at the head of the view's controls.
  backend.ok("patch", R"({"control_id": 10, "patch": [[0, {"controls": [1]}],
      [1, 1, 0, {"_c": "Text", "_i": 13, "value": "new"}]]})");
  ASSERT_TRUE(spinUntil([&] { return control(13) != nullptr; }));
  const auto children = control(10)->children("controls");
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0]->id(), 13);
  EXPECT_EQ(control(13)->parent(), control(10));
}

TEST_F(TundelBackendMessages, PatchForAnUnknownControlIsReportedOnStandardOutput) {
  StdoutCapture out;
  backend.ok("set_property", R"({"control_id": 999, "key": "value", "value": "x"})");
  backend.ok("set_property", R"({"control_id": 11, "key": "value", "value": "after"})");
  ASSERT_TRUE(spinUntil([&] { return control(11)->getString("value") == "after"; }));
  EXPECT_EQ(out.text(),
            "Tundel: dropped a patch for unknown control 999 - the client is out of sync with the server and needs a "
            "reload.\n");
}

// Each bad input is printed and dropped; the session goes on.
TEST_F(TundelBackendMessages, BadInputIsDroppedWithItsReason) {
  struct Case {
    const char* name;
    const char* packetHex;
    std::string expectedLine;  // a prefix of the debug line
  };
  const std::vector<Case> cases = {
      {"empty packet", "", "Dropping empty packet"},
      {"unknown type byte", "07", "Dropping packet with unknown type byte 0x7"},
      {"unknown type byte, two digits", "ab0102", "Dropping packet with unknown type byte 0xab"},
      {"short data frame", "01010000", "Dropping malformed data channel frame (len=4)"},
      {"reserved msgpack byte", "00c1", "Dropping undecodable message: Invalid MessagePack format"},
      {"not a list", "0005", "Dropping undecodable message: A message must be a list"},
      {"unknown action code", "009208" "80", "Dropping undecodable message: "},
      // [2, {"id": "x", "patch": []}]: the id must be an integer.
      {"patch id of the wrong type", "009202" "82" "a26964" "a178" "a57061746368" "90",
       "Error handling MessageAction.patchControl: "},
      // [2, {"id": 11, "patch": [[0]]}]: a patch needs an operation.
      {"patch without operations", "009202" "82" "a26964" "0b" "a57061746368" "91" "9100",
       "Error handling MessageAction.patchControl: Patch must be a list with at least 2 elements"},
      // [5, {"control_id": 11}]: no call id, nothing to answer.
      {"invoke without call id", "009205" "81" "aa636f6e74726f6c5f6964" "0b",
       "Error handling MessageAction.invokeControlMethod: "},
      // [7, {"text": 5}]
      {"output text of the wrong type", "009207" "81" "a474657874" "05", "Error handling MessageAction.pythonOutput: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = debug.lines().size();
    backend.ok("send_raw", std::string(R"({"packet": {"$bytes": ")") + c.packetHex + "\"}}");
    const bool printed = spinUntil([&] {
      for (size_t i = before; i < debug.lines().size(); ++i) {
        if (debug.lines()[i].starts_with(c.expectedLine)) return true;
      }
      return false;
    });
    EXPECT_TRUE(printed);
  }
  // Still in business.
  backend.ok("set_property", R"({"control_id": 12, "key": "value", "value": "alive"})");
  ASSERT_TRUE(spinUntil([&] { return control(12)->getString("value") == "alive"; }));
  EXPECT_FALSE(session->isLoading());
}

TEST_F(TundelBackendMessages, PythonOutputIsPrintedOnStandardOutput) {
  StdoutCapture out;
  backend.ok("python_output", R"({"text": "hello\n", "stderr": true})");
  backend.ok("python_output", R"({"text": "plain"})");
  backend.ok("python_output", R"({"text": "two\n\n"})");
  ASSERT_TRUE(spinUntil([&] { return out.text().find("two") != std::string::npos; }));
  // One trailing line end is the print's own; a second one stays.
  EXPECT_EQ(out.text(), "[stderr] hello\nplain\ntwo\n\n");
}

TEST_F(TundelBackendMessages, CrashShowsTheFormattedError) {
  backend.ok("crash", R"({"message": "Traceback (most recent call last):\n  File \"main.py\", line 3\nValueError: bad"})");
  ASSERT_TRUE(spinUntil([&] { return !session->error().empty(); }));
  EXPECT_EQ(session->bootStatus().value(),
            (BootStatus{BootStage::startingUp,
                        "The application encountered an error: Traceback (most recent call last):\n\n"
                        "  File \"main.py\", line 3\nValueError: bad",
                        false}));
}

// Events sent from Qt handlers (media, window, brightness) must not throw on
// a subscription of the wrong kind: an exception there ends the process.
TEST_F(TundelBackendMessages, ASubscriptionThatIsNoBoolIsNoSubscriptionAndNeverThrows) {
  const std::vector<std::string> oddValues = {R"("true")", "1", "[true]", R"({"a": true})", "1.5"};
  for (const std::string& odd : oddValues) {
    SCOPED_TRACE(odd);
    backend.ok("set_property", R"({"control_id": 1, "key": "on_media_change", "value": )" + odd + "}");
    backend.ok("set_property", R"({"control_id": 2, "key": "on_event", "value": )" + odd + "}");
    backend.ok("set_property", R"({"control_id": 1, "key": "on_platform_brightness_change", "value": )" + odd + "}");
    ASSERT_TRUE(spinUntil([&] {
      return control(1)->properties()["on_platform_brightness_change"] == fromJson(odd);
    }));
    EXPECT_NO_THROW(session->updateMedia(PageMediaData{}));
    EXPECT_NO_THROW(session->onWindowEvent("focus", WindowState{}));
    EXPECT_NO_THROW(session->updateBrightness(ui::Brightness::dark));
    EXPECT_NO_THROW(session->triggerControlEvent(*control(1), "media_change"));
  }
  // None of them was sent: the first event the backend sees is the one after.
  session->triggerControlEventById(11, "click");
  EXPECT_EQ(backend.ok("expect_event", "{}")["name"].toString(), "click");
}

}  // namespace
}  // namespace tundel::backend_test
