// A dismissible swiped on a session fed by the Python test backend: each
// direction reports its name, and a backend that subscribes to
// "confirm_dismiss" decides, refusing by not answering in time.
#include "gesture_controls_fixture.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using namespace std::chrono_literals;

// A 200 x 50 item (x 100..300, y 50..100) that may go `direction`.
std::string item(const std::string& direction, const std::string& extra = "", int id = 60) {
  return R"({"_c": "Dismissible", "_i": )" + std::to_string(id) + R"(, "dismiss_direction": ")" + direction + "\"" +
         extra +
         R"(, "on_dismiss": true, "on_resize": true,
           "content": {"_c": "Container", "_i": 61, "width": 200, "height": 50, "bgcolor": "#0000ff"}})";
}

class DismissibleSwipes : public GestureControls {
 protected:
  void swipe(ui::Offset from, ui::Offset by) {
    host.dragFrom(from, by, ui::PointerDeviceKind::mouse);
    host.pumpAndSettle();
  }
  // The backend calls `method` on the item; the call's error (null when it succeeded).
  Value call(const std::string& method, const std::string& argsJson) {
    const Value answer =
        backend.ok("call", R"({"control_id": 60, "name": ")" + method + R"(", "args": )" + argsJson + "}");
    const ValueList* resultAndError = answer.asList();
    if (!resultAndError || resultAndError->size() != 2) return Value("no answer: " + answer.debugString());
    return (*resultAndError)[1];
  }
};

TEST_F(DismissibleSwipes, EachDirectionIsReportedByName) {
  const struct {
    const char* allowed;
    ui::Offset from, by;
    const char* reported;
  } cases[] = {
      {"horizontal", {150, 75}, {150, 0}, "startToEnd"},
      {"horizontal", {250, 75}, {-150, 0}, "endToStart"},
      {"endToStart", {250, 75}, {-150, 0}, "endToStart"},
      {"vertical", {200, 80}, {0, -40}, "up"},
      {"vertical", {200, 70}, {0, 40}, "down"},
      {"down", {200, 70}, {0, 40}, "down"},
  };
  int id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.allowed) + " -> " + c.reported);
    // A new item each time: a dismissed one is gone for good.
    ControlRef shown = show(item(c.allowed, "", ++id));
    swipe(c.from, c.by);
    expectEvent("resize");
    const Value dismissed = backend.ok("expect_event", R"({"name": "dismiss", "target": )" + std::to_string(id) + "}");
    EXPECT_EQ(dismissed["data"]["direction"].toString(), c.reported);
  }
}

TEST_F(DismissibleSwipes, ADirectionNotAllowedDoesNotDismiss) {
  show(item("startToEnd"));
  swipe({250, 75}, {-150, 0});
  EXPECT_FALSE(received("dismiss"));
  EXPECT_EQ(host.pixelAt({110, 75}, host.render(Qt::white)), QColor(Qt::blue));
}

TEST_F(DismissibleSwipes, TheBackendConfirmsOrRefuses) {
  show(item("horizontal", R"(, "on_confirm_dismiss": true)"));
  // Nothing is pending yet: the answer is simply taken.
  EXPECT_TRUE(call("confirm_dismiss", R"({"dismiss": true})").isNull());

  swipe({250, 75}, {-150, 0});
  EXPECT_EQ(expectEvent("confirm_dismiss")["data"]["direction"].toString(), "endToStart");
  EXPECT_TRUE(call("confirm_dismiss", R"({"dismiss": false})").isNull());
  host.pumpAndSettle();
  EXPECT_FALSE(received("dismiss"));
  EXPECT_EQ(host.pixelAt({110, 75}, host.render(Qt::white)), QColor(Qt::blue)) << "springs back";

  swipe({150, 75}, {150, 0});
  EXPECT_EQ(expectEvent("confirm_dismiss")["data"]["direction"].toString(), "startToEnd");
  EXPECT_TRUE(call("confirm_dismiss", R"({"dismiss": true})").isNull());
  host.pumpAndSettle();
  EXPECT_EQ(expectEvent("dismiss")["data"]["direction"].toString(), "startToEnd");
}

TEST_F(DismissibleSwipes, AConfirmationNotAnsweredInFiveMinutesIsARefusal) {
  show(item("horizontal", R"(, "on_confirm_dismiss": true)"));
  swipe({250, 75}, {-150, 0});
  expectEvent("confirm_dismiss");
  host.pump(301s);
  host.pumpAndSettle();
  // Too late: the item has sprung back and stays.
  EXPECT_TRUE(call("confirm_dismiss", R"({"dismiss": true})").isNull());
  host.pumpAndSettle();
  EXPECT_FALSE(received("dismiss"));
  EXPECT_EQ(host.pixelAt({110, 75}, host.render(Qt::white)), QColor(Qt::blue));
}

TEST_F(DismissibleSwipes, UnknownMethodsFailWithTheirName) {
  show(item("horizontal"));
  EXPECT_EQ(call("shake", "{}").toString(), "Unknown Dismissible method: shake");
}

}  // namespace
}  // namespace tundel::backend_test
