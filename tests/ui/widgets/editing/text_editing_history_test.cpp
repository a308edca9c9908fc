/*
 * Tests how TextEditingHistory groups recorded edits into undo steps. Each test resets to a base
 * value, records values with an edit kind and a timestamp, then drains undo() and redo() until
 * they return nothing and compares the values returned. The helper at() puts a collapsed caret
 * after the last code unit, so at("he") has its caret at 2.
 */
#include "ui/widgets/editing/text_editing_history.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using std::chrono::milliseconds;

TextEditingValue at(QString text) {
  const int n = int(text.size());
  return {std::move(text), TextSelection::collapsed(n), {}};
}

TEST(TextEditingHistory, TypingCoalescesUntilAPauseOrAnotherKindOfEdit) {
  // Typing edits more than 1000 ms apart split groups: the 1800 ms gap before "hey " starts one,
  // while the 100 ms gaps keep "h", "he" and "hey" together.
  TextEditingHistory history(milliseconds(1000));
  history.reset(at(""));
  history.record(at("h"), TextEditKind::typing, milliseconds(0));
  history.record(at("he"), TextEditKind::typing, milliseconds(100));
  history.record(at("hey"), TextEditKind::typing, milliseconds(200));
  // A pause starts a new group.
  history.record(at("hey "), TextEditKind::typing, milliseconds(2000));
  history.record(at("hey y"), TextEditKind::typing, milliseconds(2100));
  // A paste is a step of its own, and so is what is typed after it.
  history.record(at("hey yPASTE"), TextEditKind::other, milliseconds(2200));
  history.record(at("hey yPASTE!"), TextEditKind::typing, milliseconds(2300));
  // Single-character deletes coalesce with each other, not with typing.
  history.record(at("hey yPASTE"), TextEditKind::deleting, milliseconds(2400));
  history.record(at("hey yPAST"), TextEditKind::deleting, milliseconds(2500));

  std::vector<QString> undone;
  while (auto v = history.undo()) undone.push_back(v->text);
  EXPECT_EQ(undone, (std::vector<QString>{"hey yPASTE!", "hey yPASTE", "hey y", "hey", ""}));
  std::vector<QString> redone;
  while (auto v = history.redo()) redone.push_back(v->text);
  // Redo walks the same groups forward, stopping on the last value of each, and ends at "hey
  // yPAST".
  EXPECT_EQ(redone, (std::vector<QString>{"hey", "hey y", "hey yPASTE", "hey yPASTE!", "hey yPAST"}));
}

TEST(TextEditingHistory, AnEditAfterUndoDropsTheRedoStepsAndStartsAGroup) {
  TextEditingHistory history;
  history.reset(at("a"));
  history.record(at("ab"), TextEditKind::typing, milliseconds(0));
  history.record(at("abc"), TextEditKind::typing, milliseconds(10));
  ASSERT_EQ(history.undo()->text, "a");
  // Recording after the undo discards the redo branch holding "abc". "ax" starts a new group and
  // "axy" joins it, so one undo returns to the base "a" with nothing left below.
  history.record(at("ax"), TextEditKind::typing, milliseconds(20));
  EXPECT_FALSE(history.canRedo());
  history.record(at("axy"), TextEditKind::typing, milliseconds(30));
  EXPECT_EQ(history.undo()->text, "a");
  EXPECT_FALSE(history.canUndo());
}

TEST(TextEditingHistory, SelectionChangesAreRememberedWithTheStep) {
  TextEditingHistory history;
  history.reset(at(""));
  history.record(at("hello"), TextEditKind::other, milliseconds(0));
  TextEditingValue selected = at("hello");
  selected.selection = {1, 3};
  // The same text with a new selection is recorded as a step, so undoing "hello!" returns this
  // value with selection 1..3 rather than the earlier caret at the end.
  history.record(selected, TextEditKind::other, milliseconds(10));
  history.record(at("hello!"), TextEditKind::other, milliseconds(20));
  const auto back = history.undo();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, "hello");
  EXPECT_EQ(back->selection, (TextSelection{1, 3}));
}

}  // namespace
}  // namespace ui
