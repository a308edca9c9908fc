/*
 * Finds caret stops in plain text: QTextBoundaryFinder locates grapheme and word boundaries, and a
 * search for '\n' locates paragraph edges. Each function first clamps its offset into [0, size],
 * so out-of-range offsets never reach the finder. textBoundaryFrom picks one of these functions by
 * TextBoundary and direction.
 */
#include "ui/widgets/editing/text_boundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui {

namespace {
// Narrows the size to int to match the int offsets used throughout.
int clampOffset(const QString& text, int offset) { return std::clamp(offset, 0, int(text.size())); }

// A word boundary that starts or ends a word (not one between two spaces
// or around punctuation).
bool isWordEdge(QTextBoundaryFinder& finder, QTextBoundaryFinder::BoundaryReasons want) {
  // Reads the reasons for the boundary the finder stands on now, so it only means anything right
  // after a move.
  return (finder.boundaryReasons() & want) != 0;
}
}  // namespace

int nextGraphemeBoundary(const QString& text, int offset) {
  offset = clampOffset(text, offset);
  // At the end there is no next grapheme, so no finder is built.
  if (offset >= text.size()) return int(text.size());
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(offset);
  const qsizetype next = finder.toNextBoundary();
  // toNextBoundary gives -1 when no boundary is left, which falls back to the text's end.
  return next < 0 ? int(text.size()) : int(next);
}

int previousGraphemeBoundary(const QString& text, int offset) {
  offset = clampOffset(text, offset);
  if (offset <= 0) return 0;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(offset);
  const qsizetype previous = finder.toPreviousBoundary();
  return previous < 0 ? 0 : int(previous);
}

int snapToGraphemeBoundary(const QString& text, int offset) {
  offset = clampOffset(text, offset);
  if (offset == 0 || offset == text.size()) return offset;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(offset);
  // Inside a cluster, such as between the halves of a surrogate pair, the caret goes back to the
  // cluster's start.
  return finder.isAtBoundary() ? offset : previousGraphemeBoundary(text, offset);
}

int nextWordEnd(const QString& text, int offset) {
  offset = clampOffset(text, offset);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
  finder.setPosition(offset);
  // Skips boundaries that end no word. In "ab  cd" from 2, the boundary at 4 (a start) is passed
  // and 6 is returned.
  for (qsizetype p = finder.toNextBoundary(); p >= 0; p = finder.toNextBoundary())
    if (isWordEdge(finder, QTextBoundaryFinder::EndOfItem)) return int(p);
  // With no word end after the offset, the text's end is returned.
  return int(text.size());
}

int previousWordStart(const QString& text, int offset) {
  offset = clampOffset(text, offset);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
  finder.setPosition(offset);
  for (qsizetype p = finder.toPreviousBoundary(); p >= 0; p = finder.toPreviousBoundary())
    if (isWordEdge(finder, QTextBoundaryFinder::StartOfItem)) return int(p);
  return 0;
}

int paragraphStart(const QString& text, int offset) {
  offset = clampOffset(text, offset);
  if (offset == 0) return 0;
  // Searching from offset - 1 still counts a '\n' just before the offset. In "ab\ncd" with offset
  // 3, i is 2 and the start is 3.
  const qsizetype i = text.lastIndexOf(QLatin1Char('\n'), offset - 1);
  return i < 0 ? 0 : int(i) + 1;
}

int paragraphEnd(const QString& text, int offset) {
  offset = clampOffset(text, offset);
  // A '\n' at the offset itself ends the paragraph, so at an end the result equals the offset.
  const qsizetype i = text.indexOf(QLatin1Char('\n'), offset);
  return i < 0 ? int(text.size()) : int(i);
}

int textBoundaryFrom(const QString& text, int from, TextBoundary boundary, bool forward) {
  const int n = int(text.size());
  from = std::clamp(from, 0, n);
  switch (boundary) {
    case TextBoundary::character:
      return forward ? nextGraphemeBoundary(text, from) : previousGraphemeBoundary(text, from);
    case TextBoundary::word: return forward ? nextWordEnd(text, from) : previousWordStart(text, from);
    case TextBoundary::paragraph:
      // At a paragraph's end the search restarts past the '\n'. In "ab\ncd", from 2 it returns 5,
      // and from 0 it returns 2.
      if (forward) return paragraphEnd(text, paragraphEnd(text, from) == from && from < n ? from + 1 : from);
      // Backwards, from 3 (a start) the search looks from 2 and gives 0.
      return paragraphStart(text, paragraphStart(text, from) == from && from > 0 ? from - 1 : from);
    case TextBoundary::line:
    // Without a layout, a line move reaches the same ends as a document move.
    case TextBoundary::document: return forward ? n : 0;
  }
  // Reached only for a value outside the enum.
  return from;
}

}  // namespace ui
