/*
 * Tests how key presses become intents and actions. Each fixture test mounts an Actions widget
 * that handles SaveIntent by logging its argument. Under it sits a Shortcuts widget with the
 * bindings under test, wrapping a Focus on a node that takes focus. The test then sends keys
 * through the host and checks the log and the handled flag that the host returns. A table test
 * checks the default text-editing bindings for Linux and Windows through boundIntent, which mimics
 * the lookup a key press makes.
 */
#include "ui/widgets/input/shortcuts.h"

#include "ui/focus/focus_node.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/editing/default_text_editing_shortcuts.h"
#include "ui/widgets/editing/text_editing_intents.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/layout/sized_box.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace ui {
namespace {

// Carries a string to the action, so the log shows which binding fired and that intent arguments
// reach the handler unchanged.
class SaveIntent final : public Intent {
 public:
  explicit SaveIntent(std::string as) : as(std::move(as)) {}
  const std::string as;
};

// Each press that runs the action appends to log. saveEnabled is read by the enabled predicate at
// press time, not captured at show(), so a test may flip it after mounting.
struct ShortcutsTest : ::testing::Test {
  TestHost host{{200, 100}};
  FocusNode node{"target"};
  std::vector<std::string> log;
  bool saveEnabled = true;

  // Actions sits above Shortcuts, so an intent that a binding produces is resolved by looking
  // upward for a matching action. Focus is requested only after the pump has mounted the Focus
  // widget that holds the node.
  void show(std::vector<ShortcutBinding> bindings) {
    host.pumpWidget(make<Actions>({
        .actions = {Actions::onIntent<SaveIntent>([this](const SaveIntent& i) { log.push_back("save " + i.as); },
                                                  [this](const SaveIntent&) { return saveEnabled; })},
        .child = make<Shortcuts>({
            .shortcuts = std::move(bindings),
            .child = make<Focus>({.focusNode = &node, .child = make<SizedBox>({.width = 10.0, .height = 10.0})}),
        }),
    }));
    node.requestFocus();
  }
};

TEST_F(ShortcutsTest, IntentsCarryTheirArgumentsToTheAction) {
  show({{SingleActivator{.trigger = LogicalKey::character('s'), .control = true},
         std::make_shared<const SaveIntent>("copy")}});
  // The press reports true because a binding matched and its enabled action ran; the log entry
  // "save copy" proves the intent's "copy" reached the handler.
  EXPECT_TRUE(host.pressKey(LogicalKey::character('s'), {.control = true}));
  EXPECT_EQ(log, (std::vector<std::string>{"save copy"}));
}

TEST_F(ShortcutsTest, ADisabledActionLeavesTheKeyToOthers) {
  show({{SingleActivator{.trigger = LogicalKey::character('s'), .control = true},
         std::make_shared<const SaveIntent>("x")}});
  // Disabling after show() works because the predicate is consulted on each press.
  saveEnabled = false;
  // A disabled action makes the press report unhandled, so the key stays free for other handlers,
  // and nothing is logged.
  EXPECT_FALSE(host.pressKey(LogicalKey::character('s'), {.control = true}));
  EXPECT_TRUE(log.empty());
  // Querying from the focused node's context with a fresh SaveIntent gives the same disabled
  // answer the press saw.
  EXPECT_FALSE(Actions::isEnabled(*node.context(), SaveIntent("x")));
}

TEST_F(ShortcutsTest, KeySetsNeedExactlyTheirKeysHeld) {
  show({{LogicalKeySet{{LogicalKey::controlLeft(), LogicalKey{Qt::Key_K}}},
         std::make_shared<const SaveIntent>("set")}});
  // Control held (either side), then K.
  host.sendKeyDown(LogicalKey::controlRight(), {.control = true});
  // The set names the left Control, yet the right one satisfies it: either side counts.
  EXPECT_TRUE(host.sendKeyDown(LogicalKey{Qt::Key_K}, {.control = true}));
  host.sendKeyUp(LogicalKey{Qt::Key_K}, {.control = true});
  // With Shift as well the set does not match.
  host.sendKeyDown(LogicalKey::shiftLeft(), {.shift = true, .control = true});
  // Shift is held in addition to the set's keys, so the held keys no longer equal the set exactly.
  EXPECT_FALSE(host.sendKeyDown(LogicalKey{Qt::Key_K}, {.shift = true, .control = true}));
  host.sendKeyUp(LogicalKey{Qt::Key_K}, {.shift = true, .control = true});
  host.sendKeyUp(LogicalKey::shiftLeft(), {.control = true});
  // Every key is released, so the final K is pressed with nothing held.
  host.sendKeyUp(LogicalKey::controlRight());
  // K alone is not the set either.
  EXPECT_FALSE(host.sendKeyDown(LogicalKey{Qt::Key_K}));
  // Only the first of the three K presses ran the action.
  EXPECT_EQ(log, (std::vector<std::string>{"save set"}));
}

TEST_F(ShortcutsTest, CharacterActivatorsMatchTheTypedCharacterOnAnyKey) {
  // Matches on the character the press types, the third pressKey argument, whatever the physical
  // key.
  show({{CharacterActivator{.character = "?"}, std::make_shared<const SaveIntent>("help")}});
  // Shift+/ on one layout, a dedicated key on another.
  EXPECT_TRUE(host.pressKey(LogicalKey{Qt::Key_Slash}, {.shift = true}, "?"));
  EXPECT_TRUE(host.pressKey(LogicalKey{Qt::Key_Question}, {}, "?"));
  // The character is still "?", but holding Control stops the match.
  EXPECT_FALSE(host.pressKey(LogicalKey{Qt::Key_Slash}, {.control = true}, "?"));
  // Same key as the first press, but it types "/", so there is no match.
  EXPECT_FALSE(host.pressKey(LogicalKey{Qt::Key_Slash}, {}, "/"));
  EXPECT_EQ(log, (std::vector<std::string>{"save help", "save help"}));
}

// The desktop bindings, looked up the way a key press finds them.
const Intent* boundIntent(TargetPlatform platform, KeyEvent event) {
  // List order decides: the first binding whose activator accepts the event wins, and the result
  // is nullptr when none does.
  for (const auto& b : defaultTextEditingShortcuts(platform))
    if (b.activator.accepts(event)) return b.intent.get();
  return nullptr;
}

TEST(DefaultTextEditingShortcuts, DesktopKeysMapToTheirIntents) {
  // Events carry only a logical key and modifiers, with no typed character, so only key-based
  // activators can match.
  auto down = [](int key, KeyModifiers m = {}) { return KeyEvent{KeyEventType::down, LogicalKey{key}, {}, m}; };
  struct Case {
    const char* name;
    KeyEvent event;
    std::function<bool(const Intent*)> expect;
  };
  // Builds a predicate that checks the intent's dynamic type and all three selection fields; a
  // null or other-typed intent fails the dynamic_cast.
  auto move = [](TextBoundary b, bool forward, bool extend) {
    return [=](const Intent* i) {
      auto* m = dynamic_cast<const MoveSelectionIntent*>(i);
      return m && m->boundary == b && m->forward == forward && m->extend == extend;
    };
  };
  auto del = [](TextBoundary b, bool forward) {
    return [=](const Intent* i) {
      auto* d = dynamic_cast<const DeleteTextIntent*>(i);
      return d && d->boundary == b && d->forward == forward;
    };
  };
  // For intents whose fields are not checked, only the dynamic type is compared with that of a
  // sample instance.
  auto is = [](auto* sample) {
    return [sample](const Intent* i) { return i && typeid(*i) == typeid(*sample); };
  };
  // These instances serve only as type samples for is().
  static const SelectAllTextIntent selectAll{};
  static const PasteTextIntent paste{};
  static const UndoTextIntent undo{};
  static const RedoTextIntent redo{};
  const Case cases[] = {
      {"Left", down(Qt::Key_Left), move(TextBoundary::character, false, false)},
      {"Shift+Right", down(Qt::Key_Right, {.shift = true}), move(TextBoundary::character, true, true)},
      {"Ctrl+Left", down(Qt::Key_Left, {.control = true}), move(TextBoundary::word, false, false)},
      {"Ctrl+Shift+Right", down(Qt::Key_Right, {.shift = true, .control = true}), move(TextBoundary::word, true, true)},
      {"End", down(Qt::Key_End), move(TextBoundary::line, true, false)},
      {"Ctrl+Home", down(Qt::Key_Home, {.control = true}), move(TextBoundary::document, false, false)},
      {"Ctrl+Down", down(Qt::Key_Down, {.control = true}), move(TextBoundary::paragraph, true, false)},
      {"Backspace", down(Qt::Key_Backspace), del(TextBoundary::character, false)},
      {"Ctrl+Backspace", down(Qt::Key_Backspace, {.control = true}), del(TextBoundary::word, false)},
      {"Ctrl+Delete", down(Qt::Key_Delete, {.control = true}), del(TextBoundary::word, true)},
      {"Ctrl+A", down('A', {.control = true}), is(&selectAll)},
      {"Shift+Insert", down(Qt::Key_Insert, {.shift = true}), is(&paste)},
      {"Ctrl+Z", down('Z', {.control = true}), is(&undo)},
      {"Ctrl+Shift+Z", down('Z', {.shift = true, .control = true}), is(&redo)},
  };
  // Every case must hold on both desktop platforms; the case name goes into the failure message.
  for (TargetPlatform platform : {TargetPlatform::linux, TargetPlatform::windows})
    for (const Case& c : cases) EXPECT_TRUE(c.expect(boundIntent(platform, c.event))) << c.name;
  // Ctrl+Y redoes on Windows only.
  EXPECT_TRUE(is(&redo)(boundIntent(TargetPlatform::windows, down('Y', {.control = true}))));
  // Linux has no Ctrl+Y binding at all, so the lookup yields nullptr rather than another intent.
  EXPECT_EQ(boundIntent(TargetPlatform::linux, down('Y', {.control = true})), nullptr);
  // Shift+Delete cuts, Ctrl+Insert copies.
  auto* cut = dynamic_cast<const CopySelectionTextIntent*>(boundIntent(TargetPlatform::linux, down(Qt::Key_Delete, {.shift = true})));
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->cut);
  auto* copy = dynamic_cast<const CopySelectionTextIntent*>(boundIntent(TargetPlatform::linux, down(Qt::Key_Insert, {.control = true})));
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->cut);
}

}  // namespace
}  // namespace ui
