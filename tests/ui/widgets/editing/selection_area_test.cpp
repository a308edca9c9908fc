/*
 * Exercises SelectionArea over three paragraphs stacked in a column at the top-left of an overlay
 * page. The tests cover mouse drags across paragraphs, select-all, single, double and shift
 * clicks, Ctrl+C and the right-click menu. The fixture builds the tree once per test and records
 * every text reported through onSelectionChanged, so tests can check both the area's current text
 * and the latest notification. Helpers find each paragraph's RenderParagraph by a ValueKey equal
 * to its text, and turn a character offset into a global pointer position that drags and gestures
 * then use.
 */
#include "ui/widgets/editing/selection_area.h"

#include "ui/focus/focus_node.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_paragraph.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/text/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace ui {
namespace {

using std::chrono::milliseconds;

struct SelectionAreaTest : ::testing::Test {
  TestHost host{{400, 300}};
  // Every text the area reports through onSelectionChanged, in order; tests read back() for the
  // latest one.
  std::vector<std::string> changes;

  void SetUp() override {
    auto area = make<SelectionArea>({
        .child = make<Align>({.alignment = Alignment::topLeft(),
                              .child = make<Column>({.mainAxisSize = MainAxisSize::min,
                                                     .crossAxisAlignment = CrossAxisAlignment::start,
                                                     .spacing = 10,
                                                     .children = {paragraph("first paragraph"),
                                                                  paragraph("second paragraph"),
                                                                  paragraph("third paragraph")}})}),
        .onSelectionChanged = [this](const QString& t) { changes.push_back(t.toStdString()); },
    });
    auto page = OverlayEntry::create({.builder = [area](BuildContext&) -> WidgetRef { return area; }});
    host.pumpWidget(make<Overlay>({.initialEntries = {page}}));
  }
  static WidgetRef paragraph(const std::string& s) {
    // The key is the paragraph's own text, which is how text() and at() find it, so the three
    // strings must stay distinct.
    return make<Text>({.data = s, .style = {.fontSize = 20}, .key = ValueKey(s)});
  }
  SelectionAreaState& area() { return host.state<SelectionAreaState>(Finder::byType<SelectionArea>()); }
  RenderParagraph& text(const std::string& s) {
    return dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byKey(ValueKey(s))));
  }
  // The global position just after the caret before `offset` of a paragraph.
  Offset at(const std::string& s, int offset) {
    RenderParagraph& p = text(s);
    const Rect caret = p.paragraph().caretRect({offset});
    // Half a pixel right of the caret's left edge and at its vertical middle, so the hit lands
    // inside the glyph at offset; e.g. offset 6 of "first paragraph" aims at the "p".
    return p.localToGlobal({caret.left + 0.5, caret.top + caret.height() / 2});
  }
  void drag(Offset from, Offset to) {
    TestGesture g = host.startGesture(from, PointerDeviceKind::mouse, kPrimaryButton, 1);
    g.moveTo((from + to) / 2);
    g.moveTo(to);
    g.up();
    // The 600 ms pause after release is far longer than the 50 ms gap the double-click test uses,
    // so the next press starts a fresh click.
    host.pump(milliseconds(600));
  }
};

TEST_F(SelectionAreaTest, ADragAcrossThreeParagraphsCopiesThemInOrder) {
  // From offset 6 of the first paragraph to offset 5 of the third: the first gives "paragraph" (6
  // to 15), the second all 16 units, the third "third" (0 to 5), joined by newlines.
  drag(at("first paragraph", 6), at("third paragraph", 5));
  EXPECT_EQ(area().selectedText(), "paragraph\nsecond paragraph\nthird");
  EXPECT_EQ(text("first paragraph").areaSelection(), (TextRange{6, 15}));
  EXPECT_EQ(text("second paragraph").areaSelection(), (TextRange{0, 16}));
  EXPECT_EQ(text("third paragraph").areaSelection(), (TextRange{0, 5}));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), "paragraph\nsecond paragraph\nthird");
  // pressKey returns true when the area consumes Ctrl+C, and the same joined text lands on the
  // system clipboard.
  EXPECT_TRUE(host.pressKey(LogicalKey::character('c'), {.control = true}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "paragraph\nsecond paragraph\nthird");
  // Dragging upwards selects the same way, from the other end.
  drag(at("third paragraph", 5), at("first paragraph", 6));
  EXPECT_EQ(area().selectedText(), "paragraph\nsecond paragraph\nthird");
}

TEST_F(SelectionAreaTest, SelectAllClicksAndShiftClick) {
  // Focus is requested first so that the Ctrl+A key event reaches the area's focus node.
  area().focusNode().requestFocus();
  EXPECT_TRUE(host.pressKey(LogicalKey::character('a'), {.control = true}));
  EXPECT_EQ(area().selectedText(), "first paragraph\nsecond paragraph\nthird paragraph");
  EXPECT_EQ(changes.back(), "first paragraph\nsecond paragraph\nthird paragraph");
  // A click clears it; a double click picks a word.
  const Offset word = at("second paragraph", 2);
  TestGesture first = host.startGesture(word, PointerDeviceKind::mouse, kPrimaryButton, 1);
  // A press and release without movement collapses the selection, and the change is reported as an
  // empty string.
  first.up();
  EXPECT_EQ(area().selectedText(), "");
  EXPECT_EQ(changes.back(), "");
  // The second press comes 50 ms later at the same spot, so it counts as a double click and
  // selects the word under offset 2 of "second paragraph".
  host.pump(milliseconds(50));
  TestGesture second = host.startGesture(word, PointerDeviceKind::mouse, kPrimaryButton, 1);
  second.up();
  EXPECT_EQ(area().selectedText(), "second");
  host.pump(milliseconds(600));
  // Shift+click extends from where the last selection started.
  host.sendKeyDown(LogicalKey::shiftLeft(), {.shift = true});
  // The last selection began at the start of "second", so shift+click at offset 5 of the third
  // paragraph gives "second paragraph\nthird".
  TestGesture third = host.startGesture(at("third paragraph", 5), PointerDeviceKind::mouse, kPrimaryButton, 1);
  third.up();
  host.sendKeyUp(LogicalKey::shiftLeft());
  EXPECT_EQ(area().selectedText(), "second paragraph\nthird");
  // Nothing selected: Ctrl+C is left to others.
  host.pump(milliseconds(600));
  TestGesture fourth = host.startGesture(word, PointerDeviceKind::mouse, kPrimaryButton, 1);
  fourth.up();
  // A single click has just emptied the selection, so false here means the area did not consume
  // Ctrl+C.
  EXPECT_FALSE(host.pressKey(LogicalKey::character('c'), {.control = true}));
}

TEST_F(SelectionAreaTest, TheContextMenuCopiesTheSelection) {
  // Selects "first paragraph\nsecond", from offset 0 of the first paragraph to offset 6 of the
  // second.
  drag(at("first paragraph", 0), at("second paragraph", 6));
  // Emptying the clipboard makes the final check prove that the menu's Copy item wrote the text.
  QGuiApplication::clipboard()->setText("");
  // The right click lands inside the existing selection, at offset 3 of the first paragraph, and
  // the selection is kept for copying.
  TestGesture g = host.startGesture(at("first paragraph", 3), PointerDeviceKind::mouse, kSecondaryButton, 1);
  g.up();
  host.pump();
  ASSERT_TRUE(area().isContextMenuShowing());
  // Tapping Copy both copies and closes the menu, as the last two checks show.
  host.tap(Finder::byText("Copy"));
  host.pump();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "first paragraph\nsecond");
  EXPECT_FALSE(area().isContextMenuShowing());
}

}  // namespace
}  // namespace ui
