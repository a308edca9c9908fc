/*
 * Unit tests for Paragraph: line breaking, sizing within min and max widths, maxLines and
 * overflow, alignment, line height and struts, scaling, intrinsic widths, baselines, hit testing,
 * carets, spans, style inheritance, the shared layout cache, and painting. Expected widths come
 * from widthOf, the natural width of the same text, instead of fixed pixel values, so the tests
 * hold for whatever metrics the font gives. Painting tests render onto a white image and count
 * pixels that pass colour thresholds.
 */
#include "ui/text/paragraph.h"

#include "ui/painting/paint.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace ui {
namespace {

const TextStyle kBase{.color = Color(0xFF000000), .fontSize = 20, .fontFamily = "Roboto"};

// A paragraph of `text` in the base style, laid out between the widths.
std::unique_ptr<Paragraph> laidOut(const std::string& text, double minWidth, double maxWidth,
                                   ParagraphStyle style = {}) {
  // The style is set before the text and the layout so that the layout uses it.
  auto p = std::make_unique<Paragraph>();
  p->setStyle(style);
  p->setText({.text = text, .style = kBase});
  p->layout(minWidth, maxWidth);
  return p;
}

// The natural width of `text` on one line.
double widthOf(const std::string& text) { return laidOut(text, 0, kInfinity)->lines()[0].width; }

TEST(Paragraph, BreaksLinesAtWordsForTheWidth) {
  // One unit of slack lets "alpha beta" fit on a line but not a third word.
  const double two = widthOf("alpha beta");
  struct Case {
    const char* name;
    std::string text;
    double width;
    std::vector<QString> lines;
  };
  const Case cases[] = {
      {"fits", "alpha beta", kInfinity, {"alpha beta"}},
      {"two words per line", "alpha beta alpha beta", two + 1, {"alpha beta ", "alpha beta"}},
      {"hard break", "alpha\nbeta", kInfinity, {"alpha", "beta"}},
      {"trailing break opens a line", "alpha\n", kInfinity, {"alpha", ""}},
  };
  for (const Case& c : cases) {
    auto p = laidOut(c.text, 0, c.width);
    std::vector<QString> lines;
    for (size_t i = 0; i < p->lines().size(); ++i) lines.push_back(p->lineText(i));
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(Paragraph, AWordLongerThanTheWidthBreaksAnywhere) {
  // The width fits ten letters, so the 26-letter word must be split mid-word into at least three
  // lines.
  const double w = widthOf("abcdefghij");
  auto p = laidOut("abcdefghijklmnopqrstuvwxyz", 0, w);
  ASSERT_GE(p->lines().size(), 3u);
  QString joined;
  for (size_t i = 0; i < p->lines().size(); ++i) {
    joined += p->lineText(i);
    // 0.01 allows for floating-point rounding in line widths.
    EXPECT_LE(p->lines()[i].width, w + 0.01);
  }
  EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
}

TEST(Paragraph, SizesToTheLongestLineWithinTheConstraints) {
  auto loose = laidOut("alpha beta", 0, 1000);
  // The paragraph width is the longest line rounded up. The 1e-6 keeps a width that is already
  // whole within rounding error from going up by one: 87.0000001 gives ceil(86.9999991) = 87, not
  // 88.
  EXPECT_DOUBLE_EQ(loose->width(), std::ceil(widthOf("alpha beta") - 1e-6));
  // With min equal to max, the width is forced to 300 whatever the text measures.
  auto tight = laidOut("alpha beta", 300, 300);
  EXPECT_DOUBLE_EQ(tight->width(), 300);
  EXPECT_EQ(tight->lines().size(), 1u);
  EXPECT_GT(tight->height(), 20);
}

TEST(Paragraph, MaxLinesWithEllipsisTruncatesTheLastLine) {
  const double w = widthOf("alpha beta") + 1;
  // The width holds two words per line and the text needs three lines, so the second line is the
  // one cut and given the ellipsis.
  auto p = laidOut("alpha beta gamma delta epsilon zeta", 0, w, {.maxLines = 2, .overflow = TextOverflow::ellipsis});
  ASSERT_EQ(p->lines().size(), 2u);
  EXPECT_TRUE(p->didExceedMaxLines());
  EXPECT_EQ(p->lineText(0), "alpha beta ");
  const QString last = p->lineText(1);
  EXPECT_TRUE(last.endsWith(QChar(0x2026))) << last.toStdString();
  EXPECT_TRUE(last.startsWith("gamma")) << last.toStdString();
  EXPECT_LE(p->lines()[1].width, w + 0.01);
  // Every kept character is painted: the ink reaches the ellipsis.
  QImage image(QSize(int(w) + 20, int(p->height()) + 4), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    p->paint(painter, {0, 0});
  }
  const LineMetrics& m = p->lines()[1];
  // Scans the second line's columns from left to right. firstGapAfterInk ends up as the widest run
  // of blank columns between two inked columns; blank space before the first ink and after the
  // last is never counted.
  int lastInk = -1, firstGapAfterInk = 0, gap = 0;
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    // Lightness below 160 counts as ink on the white background, which includes antialiased edges.
    for (int y = int(m.top); y < int(m.top + m.height); ++y) ink = ink || image.pixelColor(x, y).lightness() < 160;
    if (ink) {
      if (lastInk >= 0) firstGapAfterInk = std::max(firstGapAfterInk, gap);
      lastInk = x;
      gap = 0;
    } else {
      ++gap;
    }
  }
  EXPECT_LT(firstGapAfterInk, 12);  // no hole where characters went missing
}

TEST(Paragraph, MaxLinesWithoutEllipsisJustStops) {
  // Three hard-broken lines with maxLines 2 keep two lines and set the flag; exactly two lines is
  // not an overflow.
  auto p = laidOut("a\nb\nc", 0, kInfinity, {.maxLines = 2});
  EXPECT_EQ(p->lines().size(), 2u);
  EXPECT_TRUE(p->didExceedMaxLines());
  auto fits = laidOut("a\nb", 0, kInfinity, {.maxLines = 2});
  EXPECT_FALSE(fits->didExceedMaxLines());
}

TEST(Paragraph, UnwrappedTextWithEllipsisIsCutAtTheWidth) {
  // softWrap false keeps everything on one line, so the ellipsis has to fit inside the max width.
  auto p = laidOut("alpha beta gamma delta", 0, widthOf("alpha beta"),
                   {.overflow = TextOverflow::ellipsis, .softWrap = false});
  ASSERT_EQ(p->lines().size(), 1u);
  EXPECT_TRUE(p->lineText(0).endsWith(QChar(0x2026)));
  EXPECT_LE(p->lines()[0].width, widthOf("alpha beta") + 0.01);
}

TEST(Paragraph, AlignmentPlacesTheLineInTheWidth) {
  const double word = widthOf("word");
  struct Case {
    const char* name;
    TextAlign align;
    TextDirection direction;
    double left;
  };
  // The paragraph is forced to 200 wide, so right alignment puts the word at 200 minus its width
  // and center at half of that. start and end follow the text direction, while left stays at 0
  // even in rtl.
  const Case cases[] = {
      {"left", TextAlign::left, TextDirection::ltr, 0},
      {"right", TextAlign::right, TextDirection::ltr, 200 - word},
      {"center", TextAlign::center, TextDirection::ltr, (200 - word) / 2},
      {"start ltr", TextAlign::start, TextDirection::ltr, 0},
      {"end ltr", TextAlign::end, TextDirection::ltr, 200 - word},
      {"start rtl", TextAlign::start, TextDirection::rtl, 200 - word},
      {"end rtl", TextAlign::end, TextDirection::rtl, 0},
      {"left rtl", TextAlign::left, TextDirection::rtl, 0},
  };
  for (const Case& c : cases) {
    auto p = laidOut("word", 200, 200, {.textAlign = c.align, .textDirection = c.direction});
    // 0.6 allows for sub-pixel rounding of the line offset.
    EXPECT_NEAR(p->lines()[0].left, c.left, 0.6) << c.name;
  }
}

TEST(Paragraph, JustifyStretchesAllButTheLastLine) {
  // The extra 30 units leave room for the first line to be visibly stretched.
  const double w = widthOf("aa bb cc") + 30;
  auto p = laidOut("aa bb cc dd ee ff gg", w, w, {.textAlign = TextAlign::justify});
  ASSERT_GE(p->lines().size(), 2u);
  // The end of the first line's ink reaches the right edge.
  const auto boxes = p->boxesForRange(p->lines()[0].start, p->lines()[0].end - 1);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NEAR(boxes.back().rect.right, w, 1.0);
  // The last line keeps its natural width, at least 5 short of the right edge.
  EXPECT_LT(p->lines().back().left + p->lines().back().width, w - 5);
}

TEST(Paragraph, HeightMultiplierAndStrutSetTheLineBox) {
  auto p = std::make_unique<Paragraph>();
  // A height multiplier of 2 on a 20 px font gives a 40 px line box.
  p->setText({.text = "x", .style = kBase.merge({.height = 2})});
  p->layout(0, kInfinity);
  EXPECT_NEAR(p->height(), 40, 0.01);

  auto strut = laidOut("x", 0, kInfinity,
                       {.strut = StrutStyle{.fontSize = 10, .height = 5, .forceStrutHeight = true}});
  EXPECT_NEAR(strut->height(), 50, 0.01);
  // Without forcing, the strut (10 × 1) is only a minimum, so the taller text sets the line
  // height.
  auto minimum = laidOut("x", 0, kInfinity, {.strut = StrutStyle{.fontSize = 10, .height = 1}});
  EXPECT_GT(minimum->height(), 20);  // the text is taller than the strut
}

TEST(Paragraph, TextScaleGrowsTheFont) {
  auto one = laidOut("word", 0, kInfinity);
  // Scale 2 doubles the glyphs, so the width roughly doubles; the 2-unit tolerance covers each
  // width being rounded up.
  auto two = laidOut("word", 0, kInfinity, {.textScale = 2});
  EXPECT_NEAR(two->width(), one->width() * 2, 2);
}

TEST(Paragraph, IntrinsicWidthsAreTheWidestWordAndTheWholeLine) {
  // Max width 10 is narrower than any word, yet the intrinsic widths come from the text itself:
  // the widest word for min and the whole line for max.
  auto p = laidOut("a abcdefgh b", 0, 10);
  EXPECT_NEAR(p->minIntrinsicWidth(), std::ceil(widthOf("abcdefgh") - 1e-6), 1);
  EXPECT_NEAR(p->maxIntrinsicWidth(), std::ceil(widthOf("a abcdefgh b") - 1e-6), 1);
  // Measuring keeps the laid-out lines.
  EXPECT_GT(p->lines().size(), 1u);
}

TEST(Paragraph, BaselinesComeFromTheFirstLine) {
  auto p = laidOut("Ag\nAg", 0, kInfinity);
  const QFontMetricsF fm(kBase.toQFont());
  // The alphabetic baseline is about the first line's ascent; the ideographic baseline lies lower,
  // at a greater y.
  EXPECT_NEAR(p->alphabeticBaseline(), fm.ascent(), 1);
  EXPECT_GT(p->ideographicBaseline(), p->alphabeticBaseline());
}

TEST(Paragraph, PositionsForPointsAndBoxesForRanges) {
  const double w = widthOf("alpha beta") + 1;
  // At this width the text wraps as "alpha beta " and "gamma", so the second line starts at 11 and
  // the text ends at 16.
  auto p = laidOut("alpha beta gamma", 0, w);
  ASSERT_EQ(p->lines().size(), 2u);
  const LineMetrics& second = p->lines()[1];
  struct Case {
    const char* name;
    Offset point;
    int offset;
  };
  const Case cases[] = {
      {"start", {0, 5}, 0},
      {"above the text", {0, -50}, 0},
      // The trailing space is not drawn: the line ends before it.
      {"after the first line", {w + 50, 5}, second.start - 1},
      {"second line start", {0, second.top + 2}, second.start},
      {"below the text", {1000, 500}, 16},
  };
  for (const Case& c : cases) EXPECT_EQ(p->positionForOffset(c.point).offset, c.offset) << c.name;

  const auto one = p->boxesForRange(0, 5);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0].rect.left, 0, 0.01);
  EXPECT_NEAR(one[0].rect.width(), widthOf("alpha"), 1);
  EXPECT_NEAR(one[0].rect.height(), p->lines()[0].height, 0.01);
  // 6 to 13 covers "beta ", then "ga" on the next line, so there is one box per line.
  const auto two = p->boxesForRange(6, 13);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NEAR(two[1].rect.top, second.top, 0.01);
  // An empty range gives no boxes.
  EXPECT_TRUE(p->boxesForRange(5, 5).empty());
  EXPECT_TRUE(p->boxesForRange(10, 99).size() >= 1);  // clamped, no crash
}

TEST(Paragraph, CaretsAndWordBoundaries) {
  auto p = laidOut("hello brave world", 0, kInfinity);
  // The caret at offset 5 stands right after "hello".
  const Rect caret = p->caretRect({5});
  EXPECT_NEAR(caret.left, widthOf("hello"), 1);
  EXPECT_NEAR(caret.height(), p->lines()[0].height, 0.01);
  // Offsets 8 and 6, both inside "brave", give [6, 11); offset 0 gives "hello". The line boundary
  // covers all 17 characters of the one line.
  EXPECT_EQ(p->wordBoundary(8), (TextRange{6, 11}));
  EXPECT_EQ(p->wordBoundary(6), (TextRange{6, 11}));
  EXPECT_EQ(p->wordBoundary(0), (TextRange{0, 5}));
  EXPECT_EQ(p->lineBoundary(3), (TextRange{0, 17}));
}

TEST(Paragraph, SpansAreFoundUnderTheirGlyphs) {
  Paragraph p;
  bool tapped = false;
  // The parent span holds only the style; the children hold the text, with a tap handler on "left"
  // and blue on " right".
  p.setText({.style = kBase,
             .children = {{.text = "left", .onTap = [&] { tapped = true; }},
                          {.text = " right", .style = {.color = Color(0xFF0000FF)}}}});
  p.layout(0, kInfinity);
  const double leftWidth = widthOf("left");
  // Hit tests at the middle of "left" and 15 units into " right". Points past the width or below
  // the height find no span.
  const TextSpan* a = p.spanAt({leftWidth / 2, 10});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text, "left");
  a->onTap();
  EXPECT_TRUE(tapped);
  const TextSpan* b = p.spanAt({leftWidth + 15, 10});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text, " right");
  EXPECT_EQ(p.spanAt({p.width() + 40, 10}), nullptr);
  EXPECT_EQ(p.spanAt({5, p.height() + 40}), nullptr);
}

TEST(Paragraph, ChildSpansInheritAndOverrideTheParentStyle) {
  Paragraph p;
  p.setText({.text = "a",
             .style = kBase.merge({.fontWeight = 700}),
             .children = {{.text = "b", .style = {.fontSize = 30}}}});
  p.layout(0, kInfinity);
  EXPECT_EQ(p.plainText(), "ab");
  // "b" keeps the bold weight and takes its own size, so its line is taller.
  auto plain = laidOut("ab", 0, kInfinity);
  // Compared with plain "ab" at 20 px, the 30 px child makes the line taller.
  EXPECT_GT(p.height(), plain->height());
}

TEST(Paragraph, ColourChangesNeedNoRelayout) {
  Paragraph p;
  p.setText({.text = "abc", .style = kBase});
  p.layout(0, 100);
  // A colour-only change reports paint and keeps the layout valid; changed text reports layout and
  // needs a new one.
  EXPECT_EQ(p.setText({.text = "abc", .style = kBase.merge({.color = Color(0xFFFF0000)})}), StyleChange::paint);
  EXPECT_FALSE(p.needsLayout());
  EXPECT_EQ(p.setText({.text = "abcd", .style = kBase}), StyleChange::layout);
  EXPECT_TRUE(p.needsLayout());
}

TEST(Paragraph, EqualParagraphsShareALayoutWithoutSeeingEachOthersChanges) {
  // The second paragraph takes the first one's lines from the cache; then
  // each changes on its own (new text, new width, new colour, a foreground
  // paint) and the other must keep its lines.
  const std::string text = "shared words wrap here";
  const double width = widthOf("shared words") + 1;
  auto a = laidOut(text, 0, width);
  // b is built with the same text, style and width as a, so it can take a's cached lines.
  auto b = laidOut(text, 0, width);
  auto linesOf = [](const Paragraph& p) {
    std::vector<QString> out;
    for (size_t i = 0; i < p.lines().size(); ++i) out.push_back(p.lineText(i));
    return out;
  };
  const std::vector<QString> expected = linesOf(*a);
  ASSERT_GE(expected.size(), 2u);
  EXPECT_EQ(linesOf(*b), expected);
  const Rect caret = a->caretRect({.offset = 8});
  EXPECT_EQ(b->caretRect({.offset = 8}), caret);

  a->setText({.text = "other words entirely", .style = kBase});
  a->layout(0, width);
  // At an unbounded width b must fit on one line; back at the old width it must give its earlier
  // lines, untouched by a's new text.
  b->layout(0, kInfinity);
  EXPECT_EQ(b->lines().size(), 1u);
  b->layout(0, width);
  EXPECT_EQ(linesOf(*b), expected);
  EXPECT_EQ(b->caretRect({.offset = 8}), caret);

  auto c = laidOut(text, 0, width);
  // c first changes colour, then gains a foreground paint, before it is laid out. Neither change
  // may alter c's lines or b's.
  c->setText({.text = text, .style = kBase.merge({.color = Color(0xFFFF0000)})});
  c->setText({.text = text, .style = kBase.merge({.foreground = std::make_shared<const Paint>(Paint{.color = Qt::blue})})});
  c->layout(0, width);
  EXPECT_EQ(linesOf(*c), expected);
  EXPECT_EQ(linesOf(*b), expected);
  EXPECT_EQ(b->caretRect({.offset = 8}), caret);
}

// Paints a paragraph into a white image.
QImage paintParagraph(const Paragraph& p, QSize size) {
  // The paragraph is painted at the origin onto white, so any non-white pixel comes from it.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  p.paint(painter, {0, 0});
  return image;
}

// Bounds are inclusive: y runs to area.bottom(). A null area, the default, means the whole image.
int countPixels(const QImage& image, const std::function<bool(QColor)>& match, QRect area = {}) {
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += match(image.pixelColor(x, y));
  return n;
}

TEST(ParagraphPaint, GlyphsBackgroundsAndDecorationsUseTheirColours) {
  Paragraph p;
  p.setText({.text = "Hello",
             .style = kBase.merge({.color = Color(0xFFFF0000),
                                   .backgroundColor = Color(0xFF00FF00),
                                   .decoration = TextDecoration::underline(),
                                   .decorationColor = Color(0xFF0000FF),
                                   .decorationThickness = 3})});
  p.layout(0, kInfinity);
  const QImage image = paintParagraph(p, QSize(200, 60));
  // Each test colour needs one channel high and the others low, so antialiased mixes with white
  // don't count.
  auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
  auto green = [](QColor c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; };
  auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
  EXPECT_GT(countPixels(image, red), 20);
  EXPECT_GT(countPixels(image, green), 100);
  // The underline sits under the baseline, across the word.
  const int below = int(p.alphabeticBaseline()) + 1;
  EXPECT_GT(countPixels(image, blue, QRect(0, below, int(p.width()), 6)), int(p.width()));
  EXPECT_EQ(countPixels(image, blue, QRect(0, 0, int(p.width()), below - 8)), 0);
}

TEST(ParagraphPaint, EmojiDrawInColourThroughFallback) {
  Paragraph p;
  p.setText({.text = "A\U0001F600", .style = kBase.merge({.fontSize = 30})});
  p.layout(0, kInfinity);
  const QImage image = paintParagraph(p, QSize(120, 60));
  // The emoji face is yellow: neither grey nor black.
  auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 150 && c.blue() < 100; };
  EXPECT_GT(countPixels(image, yellow), 30);
}

TEST(ParagraphPaint, FadeOverflowFadesTheEndOfTheLastLine) {
  const double w = widthOf("alpha beta");
  // Twenty letters with no space and no wrapping overrun the width. With fade, the first 20
  // columns are inked, while the last 6 columns before the width must have no dark pixel.
  auto p = laidOut("alphaalphaalphaalpha", 0, w, {.overflow = TextOverflow::fade, .softWrap = false});
  const QImage image = paintParagraph(*p, QSize(int(w) + 40, 40));
  auto ink = [](QColor c) { return c.lightness() < 128; };
  const int startInk = countPixels(image, ink, QRect(0, 0, 20, 30));
  const int endInk = countPixels(image, ink, QRect(int(w) - 6, 0, 6, 30));
  EXPECT_GT(startInk, 10);
  EXPECT_EQ(endInk, 0);
}

}  // namespace
}  // namespace ui
