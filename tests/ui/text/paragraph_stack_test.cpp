/*
 * Checks ParagraphStack against a single Paragraph holding the same text. For each case both are
 * laid out with the same style and width, and every metric, line, box, hit test, caret, word
 * boundary and vertical caret move of the stack must equal the paragraph's. The stack's layout
 * takes only a max width, while the paragraph is given a min of 0. A second test reads the global
 * Paragraph::layoutCount before and after an edit to check that setting new text reshapes only the
 * lines that changed.
 */
#include "ui/text/paragraph_stack.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

const TextStyle kBase{.color = Color(0xFF000000), .fontSize = 20, .fontFamily = "Roboto"};

// Natural width of text in the base style on one line, used to choose a wrap width.
double widthOf(const std::string& text) {
  Paragraph p;
  p.setText({.text = text, .style = kBase});
  p.layout(0, kInfinity);
  return p.lines()[0].width;
}

// Lines, carets, hit tests and moves of a stack match those of one paragraph
// holding the same text.
TEST(ParagraphStack, AnswersAsOneParagraphWould) {
  // two + 1 is just wider than "alpha beta", so the wrapped cases break after every second word.
  const double two = widthOf("alpha beta");
  struct Case {
    const char* name;
    std::string text;
    double width;
    TextAlign align = TextAlign::start;
  };
  const Case cases[] = {
      {"one line", "alpha beta", kInfinity},
      {"hard breaks", "alpha\nbeta gamma\ndelta", kInfinity},
      {"wrapped lines", "alpha beta alpha beta\nalpha beta alpha", two + 1},
      {"an empty line between", "alpha\n\nbeta", kInfinity},
      {"centred in the longest line", "alpha\nbeta gamma delta\ngamma", kInfinity, TextAlign::center},
      {"right-aligned and wrapped", "alpha beta alpha beta\nbeta", two + 1, TextAlign::right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParagraphStyle style{.textAlign = c.align};
    Paragraph one;
    one.setStyle(style);
    one.setText({.text = c.text, .style = kBase});
    one.layout(0, c.width);
    ParagraphStack stack;
    stack.setStyle(style);
    stack.setText({.text = c.text, .style = kBase});
    stack.layout(c.width);

    EXPECT_DOUBLE_EQ(stack.height(), one.height());
    EXPECT_DOUBLE_EQ(stack.longestLine(), one.longestLine());
    EXPECT_DOUBLE_EQ(stack.alphabeticBaseline(), one.alphabeticBaseline());
    ASSERT_EQ(stack.lines().size(), one.lines().size());
    for (size_t i = 0; i < one.lines().size(); ++i) {
      SCOPED_TRACE(i);
      const LineMetrics &a = stack.lines()[i], &b = one.lines()[i];
      EXPECT_EQ(a.start, b.start);
      EXPECT_EQ(a.end, b.end);
      EXPECT_EQ(a.hardBreak, b.hardBreak);
      EXPECT_DOUBLE_EQ(a.top, b.top);
      EXPECT_DOUBLE_EQ(a.height, b.height);
      EXPECT_DOUBLE_EQ(a.baseline, b.baseline);
      EXPECT_NEAR(a.left, b.left, 1e-6);
      // Boxes of the line's text, without its break.
      const int end = b.hardBreak ? b.end - 1 : b.end;
      EXPECT_EQ(stack.boxesForRange(b.start, end), one.boxesForRange(b.start, end));
      // Probes a point left of the text, points inside it and one far past its end, each at the
      // line's vertical middle.
      for (double x : {-5.0, 0.0, 13.0, 47.0, 400.0}) {
        const Offset point{x, b.top + b.height / 2};
        EXPECT_EQ(stack.positionForOffset(point), one.positionForOffset(point)) << "x " << x;
      }
    }
    const int n = int(one.plainText().size());
    // Offsets run up to n inclusive, which includes the caret after the last character.
    for (int offset = 0; offset <= n; ++offset) {
      SCOPED_TRACE(offset);
      EXPECT_EQ(stack.caretRect({offset}), one.caretRect({offset}));
      EXPECT_EQ(stack.wordBoundary(offset), one.wordBoundary(offset));
      // Moves one line up (-1) and one line down (1) from every offset, including from the first
      // and last lines, where both must agree on the result.
      for (int lines : {-1, 1}) EXPECT_EQ(stack.offsetOnAdjacentLine({offset}, lines, 20), one.offsetOnAdjacentLine({offset}, lines, 20));
    }
  }
}

// Typing shapes one line again, not the whole text.
TEST(ParagraphStack, AnEditLaysOutOnlyTheLinesItChanged) {
  const std::string before = "alpha\nbeta\ngamma\ndelta\nepsilon";
  struct Case {
    const char* name;
    std::string after;
    // Expected number of Paragraph::layout runs for the edit, measured as the change in the global
    // counter.
    long layouts;
  };
  const Case cases[] = {
      {"a character typed in one line", "alpha\nbetax\ngamma\ndelta\nepsilon", 1},
      {"a line broken in two", "alpha\nbe\nta\ngamma\ndelta\nepsilon", 2},
      {"two lines joined", "alpha\nbetagamma\ndelta\nepsilon", 1},
      {"a new last line", "alpha\nbeta\ngamma\ndelta\nepsilon\n", 1},
      {"nothing changed", before, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParagraphStack stack;
    stack.setText({.text = before, .style = kBase});
    stack.layout(300);
    // Read after the first layout so that only the layouts caused by the edit are counted.
    const long start = Paragraph::layoutCount();
    stack.setText({.text = c.after, .style = kBase});
    stack.layout(300);
    EXPECT_EQ(Paragraph::layoutCount() - start, c.layouts);
    EXPECT_EQ(stack.plainText(), QString::fromStdString(c.after));
    // The last line ends at the text's length, even when it is the empty line after a final
    // newline. The byte size equals the character count here because the text is ASCII.
    EXPECT_EQ(stack.lines().back().end, int(c.after.size()));
  }
}

}  // namespace
}  // namespace ui
