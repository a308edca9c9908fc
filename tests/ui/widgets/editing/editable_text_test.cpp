/*
 * Behaviour tests for EditableText driven through keys, mouse, clipboard and timers. They cover
 * insertion and deletion by character, word and line; caret movement; click and drag selection;
 * undo groups; formatters and length limits; obscured text; caret blinking and painting; scrolling
 * and sizing; read-only mode; the context menu; and updates from the owner. Each test calls show()
 * first, reaches a state with setValue or type, then acts with press or click; these helpers pump
 * after each step. The field sits in a 400 × 300 host and is 300 wide unless fieldWidth changes
 * before show().
 */
#include "editable_text_fixture.h"

#include "ui/widgets/editing/editable.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {
namespace {

using std::chrono::milliseconds;
using EditableTextTest = EditableTextFixture;

// This code point lies above U+FFFF, so it takes two UTF-16 units in a QString.
const QString kSmile = QString::fromUtf8("\U0001F600");
// Also two units in the QString, which must act as one character.
const QString kEAcute = QString::fromUtf8("e\u0301");  // e + combining acute

// After "helo" the caret is at the end; Left moves it to 3, so "l" lands there and the caret ends
// at 4. onChanged fires once per key with the whole text.
TEST_F(EditableTextTest, TypingInsertsAtTheCaretAndReportsEachChange) {
  show({});
  type("helo");
  press(Qt::Key_Left);
  type("l");
  EXPECT_EQ(text(), "hello");
  EXPECT_EQ(selection(), TextSelection::collapsed(4));
  EXPECT_EQ(log, (std::vector<std::string>{"changed h", "changed he", "changed hel", "changed helo", "changed hello"}));
  // Space is text here, not a button press.
  type(" ");
  // The caret was at 4, so the space splits "hello" at that point.
  EXPECT_EQ(text(), "hell o");
}

// Each case resets the text and selection with setValue, then presses one key on the same field.
// Backspace at 4 after "ab" removes both units of the surrogate pair. Control+Backspace at the end
// of "one two  " removes the spaces and "two", leaving "one ". Shift+Control+Backspace at 4
// removes everything back to the line start. A selection {4, 1} removes "bcd" rather than a word,
// and Backspace at 0 changes nothing.
TEST_F(EditableTextTest, DeletesByCharacterWordAndLineWithoutSplittingCharacters) {
  show({});
  const struct {
    const char* name;
    QString text;
    TextSelection selection;
    int key;
    KeyModifiers modifiers;
    QString expected;
    int caret;
  } cases[] = {
      {"backspace", "abc", TextSelection::collapsed(2), Qt::Key_Backspace, {}, "ac", 1},
      {"backspace over a surrogate pair", "ab" + kSmile, TextSelection::collapsed(4), Qt::Key_Backspace, {}, "ab", 2},
      {"delete a combining sequence", kEAcute + "x", TextSelection::collapsed(0), Qt::Key_Delete, {}, "x", 0},
      {"backspace a combining sequence", "x" + kEAcute, TextSelection::collapsed(3), Qt::Key_Backspace, {}, "x", 1},
      {"word backwards", "one two three", TextSelection::collapsed(13), Qt::Key_Backspace, {.control = true},
       "one two ", 8},
      {"word backwards over spaces", "one two  ", TextSelection::collapsed(9), Qt::Key_Backspace, {.control = true},
       "one ", 4},
      {"word forwards", "one two", TextSelection::collapsed(0), Qt::Key_Delete, {.control = true}, " two", 0},
      {"to the line start", "one two", TextSelection::collapsed(4), Qt::Key_Backspace,
       {.shift = true, .control = true}, "two", 0},
      {"a selection", "abcdef", TextSelection{4, 1}, Qt::Key_Delete, {.control = true}, "aef", 1},
      {"nothing before the caret", "abc", TextSelection::collapsed(0), Qt::Key_Backspace, {}, "abc", 0},
  };
  for (const auto& c : cases) {
    setValue(c.text, c.selection);
    press(c.key, c.modifiers);
    EXPECT_EQ(text(), c.expected) << c.name;
    EXPECT_EQ(selection(), TextSelection::collapsed(c.caret)) << c.name;
  }
}

// Right from 0 stops at 1, 3, 5 and 6. "a" is one unit, the surrogate pair and the e with its
// combining mark are two each, and "b" is one.
TEST_F(EditableTextTest, ArrowsStepOverWholeCharacters) {
  show({});
  const QString t = "a" + kSmile + kEAcute + "b";  // offsets 0 1 3 5 6
  setValue(t, TextSelection::collapsed(0));
  std::vector<int> stops;
  for (int i = 0; i < 4; ++i) {
    press(Qt::Key_Right);
    stops.push_back(selection().extentOffset);
  }
  EXPECT_EQ(stops, (std::vector<int>{1, 3, 5, 6}));
  // From 6, Left goes to 5, and Shift+Left extends to 3 with base 5, selecting the combining
  // sequence.
  press(Qt::Key_Left);
  press(Qt::Key_Left, {.shift = true});
  EXPECT_EQ(selection(), (TextSelection{5, 3}));
  EXPECT_EQ(state().value().selectedText(), kEAcute);
  // Left without Shift collapses a selection to its start.
  press(Qt::Key_Left);
  EXPECT_EQ(selection(), TextSelection::collapsed(3));
}

// The lines span 0–5, 6–11 and 12–17, with breaks at 5 and 11. Word moves stop at word ends going
// right (2, 5, then 8 on the next line) and at word starts going left (9). Down from 9, which is
// column 3, reaches 12 + 3 = 15, and Up on the first line goes to 0. Control+Down moves to
// paragraph ends (5, 11), and Control+Up moves to a paragraph start (6).
TEST_F(EditableTextTest, MovesByWordLineParagraphAndDocumentInMultilineText) {
  show({.maxLines = std::nullopt});
  // Equal lines, so that a column is the same offset on each.
  setValue("ab cd\nab cd\nab cd", TextSelection::collapsed(0));
  const struct {
    const char* name;
    int key;
    KeyModifiers modifiers;
    int expected;
  } steps[] = {
      {"word right", Qt::Key_Right, {.control = true}, 2},
      {"word right again", Qt::Key_Right, {.control = true}, 5},
      {"next word crosses the break", Qt::Key_Right, {.control = true}, 8},
      {"line start", Qt::Key_Home, {}, 6},
      {"line end", Qt::Key_End, {}, 11},
      {"word left", Qt::Key_Left, {.control = true}, 9},
      {"down keeps the column", Qt::Key_Down, {}, 15},
      {"up returns", Qt::Key_Up, {}, 9},
      {"up again", Qt::Key_Up, {}, 3},
      {"up from the first line goes to the start", Qt::Key_Up, {}, 0},
      {"paragraph down", Qt::Key_Down, {.control = true}, 5},
      {"next paragraph down", Qt::Key_Down, {.control = true}, 11},
      {"paragraph up", Qt::Key_Up, {.control = true}, 6},
      {"document end", Qt::Key_End, {.control = true}, 17},
      {"document start", Qt::Key_Home, {.control = true}, 0},
  };
  for (const auto& s : steps) {
    press(s.key, s.modifiers);
    EXPECT_TRUE(selection().isCollapsed()) << s.name;
    EXPECT_EQ(selection().extentOffset, s.expected) << s.name;
  }
  // Shift with the same keys extends from where the selection started.
  press(Qt::Key_Down, {.shift = true});
  press(Qt::Key_End, {.shift = true});
  // Shift+Down from 0 followed by Shift+End reaches 11, while the base stays at 0.
  EXPECT_EQ(selection().baseOffset, 0);
  EXPECT_EQ(selection().extentOffset, 11);
}

// The lines span 0–8, 9–11 and 12–20. From column 6, Down can only reach the end of the
// two-character line at 11, yet the next Down returns to column 6 at 18.
TEST_F(EditableTextTest, UpAndDownKeepTheirColumnAcrossShortLines) {
  show({.maxLines = std::nullopt});
  setValue("abcdefgh\nab\nabcdefgh", TextSelection::collapsed(6));
  press(Qt::Key_Down);
  EXPECT_EQ(selection().extentOffset, 11);  // the end of the short line
  press(Qt::Key_Down);
  EXPECT_EQ(selection().extentOffset, 18);  // back in column 6
}

// show(..., false) leaves the field unfocused, so the first click must focus it. Repeated clicks
// in "brave" (6–11) within the multi-click interval give a caret, then the word, then the
// paragraph 0–17. Each step is reported with its cause name.
TEST_F(EditableTextTest, MouseClicksPlaceWordAndParagraphSelections) {
  std::vector<std::pair<TextSelection, std::string>> changes;
  show({.maxLines = std::nullopt,
        .onSelectionChanged =
            [&](const TextSelection& s, SelectionChangedCause c) {
              changes.emplace_back(s, std::string(selectionChangedCauseName(c)));
            }},
       false);
  setValue("hello brave world\nsecond line", TextSelection::collapsed(0));
  const Offset inBrave = globalAt(8);
  click(inBrave);
  EXPECT_TRUE(state().focusNode().hasFocus());
  EXPECT_EQ(selection(), TextSelection::collapsed(8));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().second, "tap");
  click(inBrave);
  EXPECT_EQ(selection().range(), (TextRange{6, 11}));
  EXPECT_EQ(changes.back().second, "doubleTap");
  click(inBrave);
  EXPECT_EQ(selection().range(), (TextRange{0, 17}));  // the paragraph, without its break
  // After a pause the next click starts over; Shift extends from the base.
  host.pump(milliseconds(600));
  click(globalAt(2));
  host.sendKeyDown(LogicalKey::shiftLeft(), {.shift = true});
  click(globalAt(22));
  host.sendKeyUp(LogicalKey::shiftLeft());
  // Offset 22 lies inside "second line" (18 + 4). The expected selection copies the actual
  // affinity, so only the offsets and the last flag are compared.
  EXPECT_EQ(selection(), (TextSelection{2, 22, selection().affinity, false}));
}

// The drag from 1 to 9 selects {1, 9}, and the 600 ms pump makes the next click start over. A
// click at 5 followed by a second press at 5 dragged to 10 grows by words, from "two" (4–7) to
// "three" (8–13), giving 4–13.
TEST_F(EditableTextTest, DraggingSelectsAndADoubleClickDragGrowsByWords) {
  show({}, false);
  setValue("one two three four", TextSelection::collapsed(0));
  {
    TestGesture g = host.startGesture(globalAt(1), PointerDeviceKind::mouse, kPrimaryButton, 1);
    g.moveTo(globalAt(6));
    g.moveTo(globalAt(9));
    g.up();
  }
  host.pump(milliseconds(600));
  EXPECT_EQ(selection(), (TextSelection{1, 9, selection().affinity, false}));
  click(globalAt(5));
  {
    TestGesture g = host.startGesture(globalAt(5), PointerDeviceKind::mouse, kPrimaryButton, 1);
    g.moveTo(globalAt(10));
    g.up();
  }
  host.pump();
  EXPECT_EQ(selection().range(), (TextRange{4, 13}));  // "two three"
}

// Control+A selects all 7 units and Control+C copies them. End, a space and a paste give 15 units,
// with the caret after the paste. Shift+Home then selects all 15, and Cut empties the field while
// leaving the text on the clipboard.
TEST_F(EditableTextTest, ClipboardRoundTripThroughTheKeys) {
  show({});
  type("copy me");
  press('A', {.control = true});
  EXPECT_EQ(selection().range(), (TextRange{0, 7}));
  press('C', {.control = true});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "copy me");
  press(Qt::Key_End);
  type(" ");
  press('V', {.control = true});
  EXPECT_EQ(text(), "copy me copy me");
  EXPECT_EQ(selection(), TextSelection::collapsed(15));
  // Cut takes the selection away.
  press(Qt::Key_Home, {.shift = true});
  press('X', {.control = true});
  EXPECT_EQ(text(), "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "copy me copy me");
}

// The 1500 ms pause ends the "abc" group. Undo then walks back: first both Backspaces as one step
// to "abcde", then "de" to reach "abc", then the first group to reach "". A fourth Control+Z finds
// nothing, so press reports the key as unhandled.
TEST_F(EditableTextTest, UndoRedoStepsThroughTypingGroups) {
  show({});
  type("abc");
  host.pump(milliseconds(1500));  // a pause closes the group
  type("de");
  press(Qt::Key_Backspace);
  press(Qt::Key_Backspace);
  EXPECT_EQ(text(), "abc");
  press('Z', {.control = true});
  EXPECT_EQ(text(), "abcde");
  press('Z', {.control = true});
  EXPECT_EQ(text(), "abc");
  press('Z', {.control = true});
  EXPECT_EQ(text(), "");
  EXPECT_FALSE(press('Z', {.control = true}));  // nothing left: the key goes on
  press('Z', {.shift = true, .control = true});
  EXPECT_EQ(text(), "abc");
  EXPECT_EQ(selection(), TextSelection::collapsed(3));
  // Typing after an undo forgets what could be redone.
  type("!");
  EXPECT_FALSE(press('Z', {.shift = true, .control = true}));
  EXPECT_EQ(text(), "abc!");
}

// The formatter with true keeps only matching characters. "ab-cdefg" drops "-", and maxLength 5
// cuts the rest to "abcde". The pasted digits lose their spaces, and "1234567" is cut to "12345".
TEST_F(EditableTextTest, MaxLengthAndFormattersHoldForTypingAndPaste) {
  show({.maxLength = 5,
        .inputFormatters = {std::make_shared<FilteringTextInputFormatter>(QRegularExpression("[0-9a-z]"), true)}});
  type("ab-cdefg");
  EXPECT_EQ(text(), "abcde");
  setValue("", TextSelection::collapsed(0));
  QGuiApplication::clipboard()->setText("1 2 3 4 5 6 7");
  press('V', {.control = true});
  EXPECT_EQ(text(), "12345");
  EXPECT_EQ(selection(), TextSelection::collapsed(5));
  // Pasting over a selection makes room first.
  setValue("12345", TextSelection{1, 4});
  QGuiApplication::clipboard()->setText("xyzw");
  press('V', {.control = true});
  // The selection {1, 4} removes "234", leaving "15" and room for 3 of the 4 pasted characters.
  EXPECT_EQ(text(), "1xyz5");
}

// In a single-line field, line breaks (including \r\n) are dropped from a paste. Return then calls
// onSubmitted once with the text and the field's action, and leaves the text as it was.
TEST_F(EditableTextTest, ASingleLineFieldJoinsPastedLinesAndSubmitsOnEnter) {
  std::vector<std::pair<std::string, TextInputAction>> submitted;
  show({.textInputAction = TextInputAction::search,
        .onSubmitted = [&](const QString& t, TextInputAction a) { submitted.emplace_back(t.toStdString(), a); }});
  QGuiApplication::clipboard()->setText("one\ntwo\r\n");
  press('V', {.control = true});
  EXPECT_EQ(text(), "onetwo");
  press(Qt::Key_Return);
  EXPECT_EQ(text(), "onetwo");
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_EQ(submitted[0].first, "onetwo");
  EXPECT_EQ(submitted[0].second, TextInputAction::search);
}

// With maxLines 4, Return inserts a line break, and the paragraph lays out two lines.
TEST_F(EditableTextTest, EnterBreaksTheLineInMultilineText) {
  show({.maxLines = 4});
  type("a");
  press(Qt::Key_Return);
  type("b");
  EXPECT_EQ(text(), "a\nb");
  EXPECT_EQ(render().paragraph().lines().size(), 2u);
}

TEST_F(EditableTextTest, TypingInOneLineOfManyLaysOutOnlyThatLine) {
  show({.maxLines = std::nullopt});
  QString many;
  for (int i = 0; i < 20; ++i) many += QStringLiteral("line %1 of the text\n").arg(i);
  setValue(many, TextSelection::collapsed(int(many.indexOf("line 10")) + 4));
  const long before = Paragraph::layoutCount();
  type("x");
  EXPECT_EQ(Paragraph::layoutCount() - before, 1);
  EXPECT_TRUE(text().contains("linex 10"));
}

// With obscured text, Copy and Cut report unhandled and copySelection(false) leaves the clipboard
// as it was set. The text itself stays unchanged.
TEST_F(EditableTextTest, ObscuredTextNeverReachesTheClipboard) {
  show({.obscureText = true});
  type("secret");
  QGuiApplication::clipboard()->setText("before");
  press('A', {.control = true});
  EXPECT_FALSE(press('C', {.control = true}));
  EXPECT_FALSE(press('X', {.control = true}));
  state().copySelection(false);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_EQ(text(), "secret");
  // The right-click menu offers neither copy nor cut.
  click(globalAt(2), kSecondaryButton);
  EXPECT_TRUE(host.exists(Finder::byText("Paste")));
  EXPECT_FALSE(host.exists(Finder::byText("Copy")));
  EXPECT_FALSE(host.exists(Finder::byText("Cut")));
}

// "*w" shows the last typed character in the clear until about a second passes. Pasting two
// characters adds only obscured ones.
TEST_F(EditableTextTest, ObscuredTextShowsTheLastTypedCharacterBriefly) {
  show({.obscureText = true, .obscuringCharacter = "*"});
  type("pw");
  auto shown = [&] { return render().paragraph().plainText(); };
  EXPECT_EQ(shown(), "*w");
  host.pump(milliseconds(1100));
  EXPECT_EQ(shown(), "**");
  // A paste reveals nothing.
  QGuiApplication::clipboard()->setText("xy");
  press('V', {.control = true});
  EXPECT_EQ(shown(), "****");
}

// With a 500 ms interval the caret is hidden at 510 ms and shown again at 1010. Typing at 1410
// restarts the cycle, so 400 ms later the caret still shows, and 600 ms after typing it is hidden.
// Unfocusing leaves no pending timer.
TEST_F(EditableTextTest, TheCaretBlinksOnTheClockButStaysWhileTyping) {
  show({.cursorBlinkInterval = milliseconds(500)});
  EXPECT_TRUE(state().cursorCurrentlyVisible());
  host.pump(milliseconds(510));
  EXPECT_FALSE(state().cursorCurrentlyVisible());
  host.pump(milliseconds(500));
  EXPECT_TRUE(state().cursorCurrentlyVisible());
  host.pump(milliseconds(400));
  type("a");  // typing restarts the interval
  host.pump(milliseconds(400));
  EXPECT_TRUE(state().cursorCurrentlyVisible());
  host.pump(milliseconds(200));
  EXPECT_FALSE(state().cursorCurrentlyVisible());
  // Unfocused, no caret and no timer.
  state().focusNode().unfocus();
  host.pump();
  EXPECT_FALSE(host.view().timers().nextDeadline().has_value());
}

// The caret is 3 wide, so sampling 1.5 in from its left edge at half its height lands inside it.
// 510 ms later it has blinked off.
TEST_F(EditableTextTest, TheCaretIsPaintedInItsColourWhenFocused) {
  show({.cursor = {.color = QColor(Qt::red), .width = 3}});
  type("ab");
  const Rect caret = render().caretRect({2});
  const Offset inCaret = render().localToGlobal({caret.left + 1.5, caret.top + caret.height() / 2});
  EXPECT_EQ(host.pixelAt(inCaret, host.render()), QColor(Qt::red));
  host.pump(milliseconds(510));
  EXPECT_NE(host.pixelAt(inCaret, host.render()), QColor(Qt::red));
}

// The controller holds "ab" before the field exists. Autofocus gives focus after the first frame,
// and the caret is then at the end of the text.
TEST_F(EditableTextTest, AnAutofocusedFieldShowsItsCaretWithoutInput) {
  controller.setText("ab");
  show({.autofocus = true, .cursor = {.color = QColor(Qt::red), .width = 3}}, /*focus=*/false);
  // Focus is given after the first frame; the frame that follows shows the caret.
  host.pump();
  ASSERT_TRUE(state().focusNode().hasFocus());
  const Rect caret = render().caretRect({int(text().size())});
  const Offset inCaret = render().localToGlobal({caret.left + 1.5, caret.top + caret.height() / 2});
  EXPECT_EQ(host.pixelAt(inCaret, host.render()), QColor(Qt::red));
}

// In a 100-wide field with no scroll padding, typing the long line scrolls the view, and the caret
// stays inside the box within half a pixel. Home scrolls back to 0.
TEST_F(EditableTextTest, ALongLineScrollsToKeepTheCaretInView) {
  fieldWidth = 100;
  show({.scrollPadding = EdgeInsets::all(0)});
  type("a fairly long line of text");
  RenderEditable& r = render();
  EXPECT_GT(r.scrollOffset(), 0);
  const Rect caret = r.caretRect({selection().extentOffset});
  EXPECT_GE(caret.left, -0.5);
  EXPECT_LE(caret.right, r.size().width + 0.5);
  press(Qt::Key_Home);
  EXPECT_EQ(r.scrollOffset(), 0);
  EXPECT_NEAR(r.caretRect({0}).left, 0, 0.5);
}

// minLines 2 sizes the empty field to two line heights. Five lines with maxLines 3 are capped at
// three line heights, and the caret at 9 is on the last line.
TEST_F(EditableTextTest, LinesSizeTheFieldBetweenMinAndMax) {
  show({.maxLines = 3, .minLines = 2});
  const double line = render().preferredLineHeight();
  ASSERT_GT(line, 0);
  EXPECT_NEAR(render().size().height, 2 * line, 0.5);
  setValue("1\n2\n3\n4\n5", TextSelection::collapsed(9));
  EXPECT_NEAR(render().size().height, 3 * line, 0.5);
  // The caret on the last line is scrolled into view.
  EXPECT_GT(render().scrollOffset(), 0);
}

// Typing, Backspace and paste all leave the text unchanged. Control+Shift+Left from 5 selects back
// to the word start at 0, and copy still works.
TEST_F(EditableTextTest, ReadOnlyTextSelectsAndCopiesButDoesNotChange) {
  show({.readOnly = true});
  setValue("fixed", TextSelection::collapsed(5));
  type("x");
  press(Qt::Key_Backspace);
  QGuiApplication::clipboard()->setText("pasted");
  press('V', {.control = true});
  EXPECT_EQ(text(), "fixed");
  press(Qt::Key_Left, {.shift = true, .control = true});
  press('C', {.control = true});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "fixed");
}

// Control+Shift+Left from 9 selects "text" (5–9), and right-clicking at 7 inside it keeps that
// selection for Cut. The later right-click at 2 places a caret there, so Paste inserts "text" into
// "menu " at 2, giving "metextnu ".
TEST_F(EditableTextTest, TheContextMenuActsOnTheSelectionAndCloses) {
  show({});
  type("menu text");
  press(Qt::Key_Left, {.shift = true, .control = true});  // "text"
  click(globalAt(7), kSecondaryButton);
  ASSERT_TRUE(state().isContextMenuShowing());
  for (const char* label : {"Cut", "Copy", "Paste", "Select all"}) EXPECT_TRUE(host.exists(Finder::byText(label))) << label;
  host.tap(Finder::byText("Cut"));
  host.pump();
  EXPECT_EQ(text(), "menu ");
  EXPECT_FALSE(state().isContextMenuShowing());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "text");
  click(globalAt(2), kSecondaryButton);
  host.tap(Finder::byText("Paste"));
  host.pump();
  EXPECT_EQ(text(), "metextnu ");
  // Escape and a click elsewhere close it.
  click(globalAt(2), kSecondaryButton);
  press(Qt::Key_Escape);
  EXPECT_FALSE(state().isContextMenuShowing());
  click(globalAt(2), kSecondaryButton);
  // (390, 290) lies inside the 400 × 300 host but to the right of the 300-wide field.
  click({390, 290});
  EXPECT_FALSE(state().isContextMenuShowing());
}

// Only a click outside the field counts; the click at offset 0 lands inside it.
TEST_F(EditableTextTest, TapOutsideIsReportedWhileFocused) {
  int outside = 0;
  show({.onTapOutside = [&](const PointerEvent&) { ++outside; }});
  click({390, 290});
  EXPECT_EQ(outside, 1);
  click(globalAt(0));
  EXPECT_EQ(outside, 1);
}

// setText puts the caret at the end of "from owner", 10 units in. It is undone on its own step,
// back to "typed".
TEST_F(EditableTextTest, TheOwnerCanReplaceTheValue) {
  show({});
  type("typed");
  controller.setText("from owner");
  host.pump();
  EXPECT_EQ(render().paragraph().plainText(), "from owner");
  EXPECT_EQ(selection(), TextSelection::collapsed(10));
  // The owner's change is an undo step of its own.
  press('Z', {.control = true});
  EXPECT_EQ(text(), "typed");
}

}  // namespace
}  // namespace ui
