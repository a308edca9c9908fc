/*
 * Tests for how an EditableText works with the input method: pre-edit composition, commits, the
 * queries and updates the host answers, and the hints it reports. Events go through
 * TestHost::sendInputMethodEvent, then a pump lets the field rebuild before any check; answers are
 * read back with inputMethodQuery. The fixture's show() builds a new 20 px field on each call,
 * focused unless told otherwise, and its log records onChanged.
 */
#include "editable_text_fixture.h"

#include "ui/focus/focus_manager.h"

#include <QInputMethodEvent>
#include <QRectF>
#include <QTextCharFormat>

namespace ui {
namespace {

using EditableTextInputMethodTest = EditableTextFixture;

// Qt's events cannot be copied: each helper sends its own.
void sendPreedit(TestHost& host, const QString& text, int cursor) {
  // A Cursor attribute puts the caret at `cursor` within the pre-edit text; a length of 1 marks it
  // visible.
  const QList<QInputMethodEvent::Attribute> attributes{{QInputMethodEvent::Cursor, cursor, 1, QVariant()}};
  host.sendInputMethodEvent(QInputMethodEvent(text, attributes));
  host.pump();
}

// replaceFrom is relative to the caret, and replaceLength counts the units replaced before the
// commit is inserted.
void sendCommit(TestHost& host, const QString& text, int replaceFrom = 0, int replaceLength = 0) {
  QInputMethodEvent e;
  e.setCommitString(text, replaceFrom, replaceLength);
  host.sendInputMethodEvent(e);
  host.pump();
}

// The spans the field paints (the composing range is a child of its own).
bool composingIsUnderlined(RenderEditable& r, const QString& composing) {
  // Finds the child span whose text is exactly the composing string. If no child matches, it
  // returns false.
  for (const TextSpan& child : r.paragraph().text().children)
    if (QString::fromStdString(child.text) == composing)
      return child.style.decoration && child.style.decoration->contains(TextDecoration::underline());
  return false;
}

// Pre-edit "ni" after "ab" sits in the text as composing range 2–4, with the caret at 2 + 2 = 4. A
// second pre-edit with cursor 1 moves the caret to 2 + 1 = 3. The commit replaces the composing
// range, leaving "ab" plus one character with the caret at 3, and a single undo returns to "ab".
TEST_F(EditableTextInputMethodTest, PreeditIsComposedUnderlinedThenCommitted) {
  show({});
  type("ab");
  sendPreedit(host, "ni", 2);
  EXPECT_EQ(text(), "abni");
  EXPECT_EQ(state().value().composing, (TextRange{2, 4}));
  EXPECT_EQ(selection(), TextSelection::collapsed(4));
  EXPECT_TRUE(composingIsUnderlined(render(), "ni"));
  // The input method does not hear its own pre-edit back as text.
  EXPECT_EQ(host.inputMethodQuery(Qt::ImSurroundingText).toString(), "ab");
  EXPECT_EQ(host.inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);

  sendPreedit(host, "nih", 1);
  EXPECT_EQ(text(), "abnih");
  EXPECT_EQ(selection(), TextSelection::collapsed(3));

  sendCommit(host, QString::fromUtf8("\u4f60"));
  EXPECT_EQ(text(), QString::fromUtf8("ab\u4f60"));
  EXPECT_FALSE(state().value().isComposing());
  EXPECT_EQ(selection(), TextSelection::collapsed(3));
  // log holds the std::string from toStdString, which is UTF-8, so the expected text spells the
  // committed character as its bytes.
  EXPECT_EQ(log.back(), "changed ab\xe4\xbd\xa0");
  // The pre-edit steps are not undo steps; the commit is.
  press('Z', {.control = true});
  EXPECT_EQ(text(), "ab");
}

TEST_F(EditableTextInputMethodTest, ACommitCanReplaceTextBeforeTheCaret) {
  // A compose key or a correction replaces what was typed.
  show({});
  type("a'");
  // From the caret at 2, replacing from -2 for 2 units removes both typed characters, leaving only
  // the commit with the caret at 1.
  sendCommit(host, QString::fromUtf8("\u00e1"), -2, 2);
  EXPECT_EQ(text(), QString::fromUtf8("\u00e1"));
  EXPECT_EQ(selection(), TextSelection::collapsed(1));
}

// The formatter with false removes matches, so "a1b2c3d" loses its digits to become "abcd", and
// maxLength 3 then keeps "abc".
TEST_F(EditableTextInputMethodTest, CommitsGoThroughMaxLengthAndFormatters) {
  show({.maxLength = 3,
        .inputFormatters = {std::make_shared<FilteringTextInputFormatter>(QRegularExpression("\\d"), false)}});
  sendCommit(host, "a1b2c3d");
  EXPECT_EQ(text(), "abc");
}

// The reported rectangle's top-left must match the caret's top-left mapped to global coordinates,
// within 0.01. Pressing Home must move it left.
TEST_F(EditableTextInputMethodTest, TheCursorRectangleFollowsTheCaretOnScreen) {
  show({});
  type("abc");
  const QRectF at3 = host.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
  const Rect field = host.globalRect(Finder::byType<EditableText>());
  EXPECT_GT(at3.height(), 10);
  EXPECT_TRUE(field.contains({at3.center().x(), at3.center().y()}));
  const Rect caret = render().caretRect({3});
  const Offset expected = render().localToGlobal({caret.left, caret.top});
  EXPECT_NEAR(at3.left(), expected.dx, 0.01);
  EXPECT_NEAR(at3.top(), expected.dy, 0.01);
  press(Qt::Key_Home);
  const QRectF at0 = host.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
  EXPECT_LT(at0.left(), at3.left());
}

// Unfocused, the input method is disabled. Focus, a caret move and unfocus each raise the update
// count, and a caret move reports both the cursor rectangle and the cursor position.
TEST_F(EditableTextInputMethodTest, TheInputMethodIsToldOfFocusEditsAndCaretMoves) {
  show({}, false);
  EXPECT_FALSE(host.inputMethodQuery(Qt::ImEnabled).toBool());
  const int before = host.inputMethodUpdates();
  state().focusNode().requestFocus();
  host.pump();
  EXPECT_GT(host.inputMethodUpdates(), before);
  EXPECT_TRUE(host.inputMethodQuery(Qt::ImEnabled).toBool());

  type("ab");
  int seen = host.inputMethodUpdates();
  press(Qt::Key_Left);
  EXPECT_GT(host.inputMethodUpdates(), seen);
  EXPECT_TRUE(host.lastInputMethodUpdate().testFlag(Qt::ImCursorRectangle));
  EXPECT_TRUE(host.lastInputMethodUpdate().testFlag(Qt::ImCursorPosition));
  EXPECT_EQ(host.inputMethodQuery(Qt::ImCursorPosition).toInt(), 1);

  seen = host.inputMethodUpdates();
  state().focusNode().unfocus();
  host.pump();
  EXPECT_GT(host.inputMethodUpdates(), seen);
  EXPECT_FALSE(host.inputMethodQuery(Qt::ImEnabled).toBool());
  // With nothing focused, events go nowhere.
  sendCommit(host, "x");
  EXPECT_EQ(text(), "ab");
}

// Each show() makes a new field, so hints from one case do not carry over to the next. Obscured
// text reports hidden and sensitive data and hides its surrounding and selected text. A read-only
// field keeps the input method disabled even though it has focus.
TEST_F(EditableTextInputMethodTest, HintsDescribeObscuredNumericAndMultilineInput) {
  auto hints = [&] { return Qt::InputMethodHints(host.inputMethodQuery(Qt::ImHints).toInt()); };
  show({.obscureText = true});
  type("pw");
  EXPECT_TRUE(hints().testFlag(Qt::ImhHiddenText));
  EXPECT_TRUE(hints().testFlag(Qt::ImhSensitiveData));
  EXPECT_EQ(host.inputMethodQuery(Qt::ImSurroundingText).toString(), "");
  EXPECT_EQ(host.inputMethodQuery(Qt::ImCurrentSelection).toString(), "");

  show({.keyboardType = TextInputType::number, .textInputAction = TextInputAction::next});
  EXPECT_TRUE(hints().testFlag(Qt::ImhFormattedNumbersOnly));
  EXPECT_FALSE(hints().testFlag(Qt::ImhHiddenText));
  EXPECT_EQ(host.inputMethodQuery(Qt::ImEnterKeyType).toInt(), int(Qt::EnterKeyNext));

  show({.maxLines = 3});
  EXPECT_TRUE(hints().testFlag(Qt::ImhMultiLine));
  EXPECT_EQ(host.inputMethodQuery(Qt::ImEnterKeyType).toInt(), int(Qt::EnterKeyReturn));

  show({.readOnly = true});
  EXPECT_FALSE(host.inputMethodQuery(Qt::ImEnabled).toBool());
}

// Unfocusing during an open pre-edit keeps its text and ends the composition.
TEST_F(EditableTextInputMethodTest, LosingFocusKeepsAnOpenCompositionAsTyped) {
  show({});
  sendPreedit(host, "ka", 2);
  state().focusNode().unfocus();
  host.pump();
  EXPECT_EQ(text(), "ka");
  EXPECT_FALSE(state().value().isComposing());
}

}  // namespace
}  // namespace ui
