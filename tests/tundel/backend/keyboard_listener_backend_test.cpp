// The keyboard listener on a session fed by the Python test backend: keys
// with their modifiers arrive by label while it has the focus, which the
// backend can ask for.
#include "gesture_controls_fixture.h"

#include "ui/focus/key_event.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

// Builds KeyboardListener 70 over a 50 x 50 container, subscribed to key down, up and repeat;
// `autofocus` decides whether it asks for the focus once shown.
std::string listener(bool autofocus) {
  return R"({"_c": "KeyboardListener", "_i": 70, "autofocus": )" + std::string(autofocus ? "true" : "false") +
         R"(, "on_key_down": true, "on_key_up": true, "on_key_repeat": true,
           "content": {"_c": "Container", "_i": 71, "width": 50, "height": 50}})";
}

class KeyboardListenerKeys : public GestureControls {
 protected:
  // expectEvent takes the events in the order they arrived, so successive calls read the keys in
  // the order they were sent.
  std::string nextKey(const std::string& event) { return expectEvent(event)["data"]["key"].toString(); }
  // The backend calls `method` on listener 70 with no arguments; the answer is a [result, error]
  // list, and this returns the error, which is null when the call succeeded. Any other answer
  // comes back as a string describing it, so the checks fail and show it.
  Value call(const std::string& method) {
    const Value answer = backend.ok("call", R"({"control_id": 70, "name": ")" + method + R"(", "args": {}})");
    const ValueList* resultAndError = answer.asList();
    if (!resultAndError || resultAndError->size() != 2) return Value("no answer: " + answer.debugString());
    return (*resultAndError)[1];
  }
};

TEST_F(KeyboardListenerKeys, KeysWithModifiersArriveByLabel) {
  show(listener(true));
  host.pump();
  // Control is held down across the whole 'a' press, so its down, repeat and up all carry the
  // modifier, while the final release of Control itself carries none.
  const ui::KeyModifiers control{.control = true};
  host.sendKeyDown(ui::LogicalKey::controlLeft(), control);
  host.sendKeyDown(ui::LogicalKey::character('a'), control, "a");
  host.sendKeyEvent({.type = ui::KeyEventType::repeat, .logicalKey = ui::LogicalKey::character('a'),
                     .character = "a", .modifiers = control});
  host.sendKeyUp(ui::LogicalKey::character('a'), control);
  host.sendKeyUp(ui::LogicalKey::controlLeft());

  EXPECT_EQ(nextKey("key_down"), "Control Left");
  // The label is the capital "A", though the character typed was "a".
  EXPECT_EQ(nextKey("key_down"), "A");
  EXPECT_EQ(nextKey("key_repeat"), "A");
  EXPECT_EQ(nextKey("key_up"), "A");
  EXPECT_EQ(nextKey("key_up"), "Control Left");
}

TEST_F(KeyboardListenerKeys, WithoutFocusKeysGoUnheardUntilTheBackendFocusesIt) {
  show(listener(false));
  host.pump();
  host.pressKey(ui::LogicalKey::enter());
  // received flushes the client's events first, so a missing key_down means it was never sent, not
  // that it is still on its way.
  EXPECT_FALSE(received("key_down"));

  EXPECT_TRUE(call("focus").isNull());
  host.pump();
  host.pressKey(ui::LogicalKey::enter());
  EXPECT_EQ(nextKey("key_down"), "Enter");
  EXPECT_EQ(nextKey("key_up"), "Enter");
  // An unknown method does not fail the call itself; its error names the method.
  EXPECT_EQ(call("blink").toString(), "Unknown KeyboardListener method: blink");
}

}  // namespace
}  // namespace tundel::backend_test
