/*
 * Tests the grapheme, word and paragraph boundary functions, working in UTF-16 code-unit offsets.
 * kMixed holds clusters of 1, 2, 3 and 8 units, so a step or snap that split a cluster would show
 * up as an unexpected offset. The word and paragraph tests use tables of starting offsets with the
 * expected result in each direction.
 */
#include "ui/widgets/editing/text_boundaries.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A letter with two combining marks, a surrogate pair, and a family emoji
// joined by zero-width joiners: each is one character to the caret.
const QString kMixed = QString::fromUtf8("a\u0301\u0323b\U0001F600c\U0001F468\u200D\U0001F469\u200D\U0001F467d");

TEST(TextBoundaries, GraphemeStepsNeverSplitACharacter) {
  std::vector<int> forward;
  // Steps forward from 0 until the offset reaches the end; the end is pushed separately so the
  // list holds every boundary.
  for (int i = 0; i < kMixed.size(); i = nextGraphemeBoundary(kMixed, i)) forward.push_back(i);
  forward.push_back(int(kMixed.size()));
  // a+marks (3 units), b, U+1F600 (2), c, the family (8), d.
  EXPECT_EQ(forward, (std::vector<int>{0, 3, 4, 6, 7, 15, 16}));
  std::vector<int> backward;
  for (int i = int(kMixed.size()); i > 0; i = previousGraphemeBoundary(kMixed, i)) backward.push_back(i);
  backward.push_back(0);
  // Reversing the backward walk must give the same list, so both directions agree on every
  // boundary.
  EXPECT_EQ(std::vector<int>(backward.rbegin(), backward.rend()), forward);
}

TEST(TextBoundaries, SnapsOffsetsInsideACharacterToItsStart) {
  const struct {
    int offset, snapped;
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 3}, {5, 4}, {10, 7}, {16, 16}, {99, 16}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(snapToGraphemeBoundary(kMixed, c.offset), c.snapped) << c.offset;
}

TEST(TextBoundaries, WordMovesSkipSpacesAndPunctuation) {
  const QString text = "one, two  three.";
  const struct {
    int from, next, previous;
  } cases[] = {
      {0, 3, 0}, {2, 3, 0}, {3, 8, 0}, {4, 8, 0}, {5, 8, 0}, {8, 15, 5}, {10, 15, 5}, {15, 16, 10}, {16, 16, 10},
  };
  // In "one, two  three." from 3 (the comma) the next word end skips ", " to the end of "two" at
  // 8. From 8 the previous start is 5, and from 15 (the dot) it is 10.
  for (const auto& c : cases) {
    EXPECT_EQ(nextWordEnd(text, c.from), c.next) << "from " << c.from;
    EXPECT_EQ(previousWordStart(text, c.from), c.previous) << "from " << c.from;
  }
}

TEST(TextBoundaries, ParagraphsEndAtHardBreaks) {
  const QString text = "ab\ncd\n\nef";
  const struct {
    int offset, start, end;
  } cases[] = {{0, 0, 2}, {2, 0, 2}, {3, 3, 5}, {5, 3, 5}, {6, 6, 6}, {7, 7, 9}, {9, 7, 9}};
  // In "ab\ncd\n\nef" offset 6 is the empty line between two breaks, so its start and end are both
  // 6. An offset on a break (2 or 5) belongs to the paragraph before it.
  for (const auto& c : cases) {
    EXPECT_EQ(paragraphStart(text, c.offset), c.start) << c.offset;
    EXPECT_EQ(paragraphEnd(text, c.offset), c.end) << c.offset;
  }
}

}  // namespace
}  // namespace ui
