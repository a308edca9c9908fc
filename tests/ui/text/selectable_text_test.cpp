/*
 * Widget tests for SelectableText, driven through TestHost. Taps, double taps, mouse drags,
 * keyboard shortcuts and the right-click menu change the selection, and each change is reported to
 * onSelectionChanged with a cause name. Copying writes to the system clipboard. Each test finds
 * the SelectableTextState by key and the RenderParagraph under the RichText it builds, then works
 * out tap positions from that paragraph's caret rectangles so they follow the font's real metrics.
 * Separate taps are followed by 500 ms pumps, while the two taps of a double tap are 50 ms apart.
 */
#include "ui/widgets/text/selectable_text.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_paragraph.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/text/rich_text.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace ui {
namespace {

// Pins the child to the top left, so the small paragraph coordinates used by the tests land on the
// text.
WidgetRef topLeft(WidgetRef child) {
  return make<Align>({.alignment = Alignment::topLeft(), .child = std::move(child)});
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// Records each selection and its cause name in order. The callback captures this, so the log must
// outlive the widget that calls it.
struct SelectionLog {
  std::vector<std::pair<TextSelection, std::string>> changes;
  std::function<void(const TextSelection&, SelectionChangedCause)> callback() {
    return [this](const TextSelection& s, SelectionChangedCause c) {
      changes.emplace_back(s, std::string(selectionChangedCauseName(c)));
    };
  }
};

TEST(SelectableText, TapDoubleTapAndDragSelect) {
  TestHost host({400, 100});
  SelectionLog log;
  const Key key = ValueKey(std::string("sel"));
  host.pumpWidget(topLeft(make<SelectableText>(
      {.data = "hello brave world", .style = {.fontSize = 20}, .onSelectionChanged = log.callback(), .key = key})));
  auto& state = host.state<SelectableTextState>(Finder::byKey(key));
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byType<RichText>()));
  // The left edge of the caret before the given offset, which is the start of that character.
  auto xAt = [&](int offset) { return para.paragraph().caretRect({offset}).left; };
  const double y = 10;

  // One unit into the "b" of "brave" collapses the selection at offset 6.
  host.tapAt({xAt(6) + 1, y});
  host.pump(std::chrono::milliseconds(500));
  ASSERT_FALSE(log.changes.empty());
  EXPECT_EQ(log.changes.back().first, TextSelection::collapsed(6));
  EXPECT_EQ(log.changes.back().second, "tap");

  // Two taps 50 ms apart at offset 8, inside "brave", select the word from 6 to 11.
  host.tapAt({xAt(8), y});
  host.pump(std::chrono::milliseconds(50));
  host.tapAt({xAt(8), y});
  host.pump(std::chrono::milliseconds(500));
  EXPECT_EQ(state.selection().range(), (TextRange{6, 11}));
  EXPECT_EQ(log.changes.back().second, "doubleTap");
  EXPECT_EQ(state.selectedText(), "brave");

  // A mouse drag from just inside offset 0 across the width of "hello" gives base 0 and extent 5.
  host.dragFrom({xAt(0) + 1, y}, {xAt(5) - xAt(0), 0}, PointerDeviceKind::mouse);
  host.pump();
  EXPECT_EQ(state.selection().baseOffset, 0);
  EXPECT_EQ(state.selection().extentOffset, 5);
  EXPECT_EQ(log.changes.back().second, "drag");
  EXPECT_EQ(state.selectedText(), "hello");

  ASSERT_TRUE(state.copySelection());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");

  // The tap gave it focus: Ctrl+A selects everything, Ctrl+C copies it.
  EXPECT_TRUE(host.pressKey(LogicalKey::character('a'), {.control = true}));
  host.pump();
  EXPECT_EQ(state.selectedText(), "hello brave world");
  EXPECT_EQ(log.changes.back().second, "keyboard");
  EXPECT_TRUE(host.pressKey(LogicalKey::character('c'), {.control = true}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello brave world");
  // Without Control, 'c' is not handled, so pressKey returns false.
  EXPECT_FALSE(host.pressKey(LogicalKey::character('c')));
}

TEST(SelectableText, SelectionIsClampedAndPaintedWithACursor) {
  TestHost host({300, 60});
  const Key key = ValueKey(std::string("sel"));
  host.pumpWidget(topLeft(make<SelectableText>({.data = "abcd",
                                                .style = {.fontSize = 20},
                                                .showCursor = true,
                                                .cursorColor = QColor(Qt::green),
                                                .selectionColor = QColor(Qt::yellow),
                                                .key = key})));
  auto& state = host.state<SelectableTextState>(Finder::byKey(key));
  // Out-of-range offsets are clamped into 0 to 4: base 10 becomes 4 and extent -2 becomes 0. The
  // base stays after the extent, and start() and end() give the ordered pair.
  state.setSelection({10, -2}, SelectionChangedCause::keyboard);
  EXPECT_EQ(state.selection().baseOffset, 4);
  EXPECT_EQ(state.selection().extentOffset, 0);
  EXPECT_EQ(state.selection().start(), 0);
  EXPECT_EQ(state.selection().end(), 4);
  host.pump();
  const QImage frame = host.render();
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byType<RichText>()));
  // The highlight covers the text; the caret stands at the selection's end.
  const QColor behind = host.pixelAt({1, para.size().height - 1}, frame);
  EXPECT_EQ(behind, QColor(Qt::yellow));
  const Rect caret = para.paragraph().caretRect({4});
  // One pixel right of the caret's left edge, at its vertical middle, must show the cursor colour.
  EXPECT_EQ(host.pixelAt({caret.left + 1, caret.center().dy}, frame), QColor(Qt::green));
  state.selectAll();
  EXPECT_EQ(state.selectedText(), "abcd");
}

TEST(SelectableText, NonInteractiveSelectionOnlyTaps) {
  TestHost host;
  int taps = 0;
  const Key key = ValueKey(std::string("sel"));
  // With interactive selection turned off, a tap only calls onTap and leaves the selection
  // invalid.
  host.pumpWidget(topLeft(make<SelectableText>(
      {.data = "abcd", .enableInteractiveSelection = false, .onTap = [&] { ++taps; }, .key = key})));
  host.tap(Finder::byType<RichText>());
  host.pump(std::chrono::milliseconds(500));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(host.state<SelectableTextState>(Finder::byKey(key)).selection().isValid());
}

TEST(SelectableText, KeyboardSelectionAndTheContextMenu) {
  TestHost host({400, 200});
  SelectionLog log;
  const Key key = ValueKey(std::string("sel"));
  auto text = topLeft(make<SelectableText>(
      {.data = "one two three", .style = {.fontSize = 20}, .onSelectionChanged = log.callback(), .key = key}));
  // The text is hosted as an Overlay page; the right-click menu opened later shows "Select all" as
  // a widget the host can find and tap.
  auto page = OverlayEntry::create({.builder = [text](BuildContext&) -> WidgetRef { return text; }});
  host.pumpWidget(make<Overlay>({.initialEntries = {page}}));
  auto& state = host.state<SelectableTextState>(Finder::byKey(key));
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byType<RichText>()));
  // A tap at x = 1 collapses the selection at 0 and gives the text focus for the key presses that
  // follow.
  host.tapAt({1, 10});
  host.pump(std::chrono::milliseconds(500));
  ASSERT_EQ(state.selection(), TextSelection::collapsed(0));

  // Shift+Ctrl+Right extends the selection by one word; Shift+End then extends it to the end of
  // the line.
  EXPECT_TRUE(host.pressKey(LogicalKey::arrowRight(), {.shift = true, .control = true}));
  EXPECT_EQ(state.selectedText(), "one");
  EXPECT_TRUE(host.pressKey(LogicalKey{Qt::Key_End}, {.shift = true}));
  EXPECT_EQ(state.selectedText(), "one two three");
  EXPECT_EQ(log.changes.back().second, "keyboard");
  // Ctrl+Insert copies the selection, just as Ctrl+C does.
  EXPECT_TRUE(host.pressKey(LogicalKey{Qt::Key_Insert}, {.control = true}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "one two three");
  // Left collapses to the start; nothing is left to copy.
  EXPECT_TRUE(host.pressKey(LogicalKey::arrowLeft()));
  EXPECT_EQ(state.selection(), TextSelection::collapsed(0));
  // With a collapsed selection, Ctrl+C is not handled.
  EXPECT_FALSE(host.pressKey(LogicalKey::character('c'), {.control = true}));
  host.pump();

  // Right click: only "Select all" while nothing is selected.
  const Offset inside = para.localToGlobal({para.paragraph().caretRect({5}).left, 10});
  // Pressing and then releasing the secondary mouse button acts as a right click.
  TestGesture menu = host.startGesture(inside, PointerDeviceKind::mouse, kSecondaryButton, 1);
  menu.up();
  host.pump();
  ASSERT_TRUE(state.isContextMenuShowing());
  // "Copy" is left out because the selection is empty.
  EXPECT_FALSE(host.exists(Finder::byText("Copy")));
  host.tap(Finder::byText("Select all"));
  host.pump();
  EXPECT_EQ(state.selectedText(), "one two three");
  // Tapping "Select all" reports the cause "toolbar" and closes the menu.
  EXPECT_EQ(log.changes.back().second, "toolbar");
  EXPECT_FALSE(state.isContextMenuShowing());
}

}  // namespace
}  // namespace ui
