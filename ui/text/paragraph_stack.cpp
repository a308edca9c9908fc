/*
 * Lays out text that holds hard line breaks as a stack of Paragraphs, one per line between breaks,
 * and maps offsets and points between the whole text and each block. setText cuts the span tree at
 * '\n' with LineSplitter and keeps the unchanged blocks at both ends. layout lays each block out,
 * then again in a common width when the text is not aligned left, and stackLines places the blocks
 * top to bottom and builds line metrics for the whole text. Each block covers [start, start +
 * length) of plain_, and its break is the one offset after that. Lookups binary-search blocks_ by
 * start or top, so blocks must stay in text order.
 */
#include "ui/text/paragraph_stack.h"

#include "ui/text/adjacent_line.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// An empty line still has a line box for the caret: a zero-width space
// makes Qt lay one out, in the style of the line's break.
constexpr char kCaretLine[] = "\u200B";

// The text cut at its hard line breaks: one span per line (without the
// break), each a root in `root.style` whose children carry the styles the
// pieces had below the root.
class LineSplitter {
 public:
  // start is the line's first offset in the whole text; length excludes the break.
  struct Line {
    TextSpan span;
    int start = 0;
    int length = 0;
  };

  // The root's own style goes on every line's root, so walking starts from an empty inherited
  // style. The final close always adds a last line: "a\n" gives {start 0, length 1} and {start 2,
  // length 0}, the second holding only the caret character.
  explicit LineSplitter(const TextSpan& root) {
    current_.style = root.style;
    walk(root, TextStyle{});
    close(TextStyle{});
  }
  std::vector<Line>& lines() { return lines_; }

 private:
  // Each piece of text between breaks becomes a child with the styles merged below the root. At a
  // break the line is closed in that text's style and offset_ steps over the '\n'. Children are
  // walked after the span's own text, each merging its style onto `below`.
  void walk(const TextSpan& span, const TextStyle& below) {
    if (!span.text.empty()) {
      const QString text = QString::fromStdString(span.text);
      for (qsizetype from = 0;;) {
        const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'), from);
        const qsizetype to = lineBreak < 0 ? text.size() : lineBreak;
        if (to > from) {
          current_.children.push_back({.text = text.mid(from, to - from).toStdString(), .style = below});
          length_ += int(to - from);
        }
        if (lineBreak < 0) break;
        close(below);
        ++offset_;
        from = lineBreak + 1;
      }
    }
    for (const TextSpan& child : span.children) walk(child, below.merge(child.style));
  }

  // An empty line gets the zero-width space, but length_ stays 0, so the space never counts as an
  // offset of the whole text.
  void close(const TextStyle& breakStyle) {
    if (current_.children.empty()) current_.children.push_back({.text = kCaretLine, .style = breakStyle});
    TextSpan next;
    next.style = current_.style;
    lines_.push_back({std::move(current_), offset_, length_});
    current_ = std::move(next);
    offset_ += length_;
    length_ = 0;
  }

  std::vector<Line> lines_;
  TextSpan current_;
  int offset_ = 0;
  int length_ = 0;
};

// Only left-to-right text with left or start alignment qualifies.
bool alignsLeft(const ParagraphStyle& style) {
  return style.textDirection == TextDirection::ltr &&
         (style.textAlign == TextAlign::left || style.textAlign == TextAlign::start);
}

}  // namespace

// Example: old lines A B C D, new lines A X D give prefix 1 and suffix 1. Old block B is reused
// for X and C is dropped; any extra middle lines get new paragraphs in the stack's style. Capping
// the suffix at min(count) - prefix keeps the two ends from overlapping. Kept blocks are
// identical, so worst comes from the middle blocks, or is layout when the line count changed.
// start and length are reassigned for every block because a kept suffix block may have moved.
StyleChange ParagraphStack::setText(TextSpan root) {
  std::vector<LineSplitter::Line> next = std::move(LineSplitter(root).lines());
  plain_ = root.toPlainText();
  root_ = std::move(root);

  // Lines equal at the start and at the end keep their paragraphs (and
  // their layouts); those between take the new lines.
  auto same = [](const Block& b, const LineSplitter::Line& l) {
    return b.paragraph->text().compareTo(l.span) == StyleChange::identical;
  };
  const size_t oldCount = blocks_.size(), newCount = next.size();
  size_t prefix = 0;
  while (prefix < std::min(oldCount, newCount) && same(blocks_[prefix], next[prefix])) ++prefix;
  size_t suffix = 0;
  while (suffix < std::min(oldCount, newCount) - prefix &&
         same(blocks_[oldCount - 1 - suffix], next[newCount - 1 - suffix]))
    ++suffix;

  StyleChange worst = oldCount == newCount ? StyleChange::identical : StyleChange::layout;
  std::vector<Block> blocks;
  blocks.reserve(newCount);
  for (size_t i = 0; i < prefix; ++i) blocks.push_back(std::move(blocks_[i]));
  for (size_t i = prefix, reused = prefix; i < newCount - suffix; ++i, ++reused) {
    Block b;
    if (reused < oldCount - suffix) {
      b = std::move(blocks_[reused]);
    } else {
      b.paragraph = std::make_unique<Paragraph>();
      b.paragraph->setStyle(style_);
    }
    worst = std::max(worst, b.paragraph->setText(std::move(next[i].span)));
    blocks.push_back(std::move(b));
  }
  for (size_t i = oldCount - suffix; i < oldCount; ++i) blocks.push_back(std::move(blocks_[i]));
  for (size_t i = 0; i < newCount; ++i) {
    blocks[i].start = next[i].start;
    blocks[i].length = next[i].length;
  }
  blocks_ = std::move(blocks);
  return worst;
}

// An equal style changes nothing; otherwise every block takes it and needs layout.
StyleChange ParagraphStack::setStyle(const ParagraphStyle& style) {
  if (style == style_) return StyleChange::identical;
  style_ = style;
  for (Block& b : blocks_) b.paragraph->setStyle(style);
  return StyleChange::layout;
}

void ParagraphStack::invalidate() {
  for (Block& b : blocks_) b.paragraph->invalidate();
}

// The first pass uses the previous alignWidth_ as the minimum width. The longest line is then
// rounded up, with a 1e-6 tolerance so that 120.0000001 stays 120 while 119.3 becomes 120, and
// capped at a finite maxWidth. Only if that width differs is every block laid out again in it.
void ParagraphStack::layout(double maxWidth) {
  // Lines not aligned left are aligned in the width of the longest line of
  // the whole text, as one paragraph would: lay out once to find it, and
  // again where it changed.
  const bool left = alignsLeft(style_);
  for (Block& b : blocks_) b.paragraph->layout(left ? 0 : alignWidth_, maxWidth);
  longest_ = 0;
  for (const Block& b : blocks_) longest_ = std::max(longest_, b.paragraph->longestLine());
  if (!left) {
    double w = std::max(0.0, std::ceil(longest_ - 1e-6));
    if (std::isfinite(maxWidth)) w = std::min(w, maxWidth);
    if (w != alignWidth_) {
      alignWidth_ = w;
      for (Block& b : blocks_) b.paragraph->layout(w, maxWidth);
    }
  }
  stackLines();
}

// Each block's lines are shifted down by the heights above it. Offsets are clamped to the block's
// length, so an empty line's caret character [0, 1) maps to [start, start). The last line of each
// block but the final one takes the '\n' (end + 1) and is marked as a hard break.
void ParagraphStack::stackLines() {
  lines_.clear();
  double y = 0;
  for (size_t i = 0; i < blocks_.size(); ++i) {
    Block& b = blocks_[i];
    b.top = y;
    for (LineMetrics m : b.paragraph->lines()) {
      m.start = b.start + std::min(m.start, b.length);
      m.end = b.start + std::min(m.end, b.length);
      m.top += y;
      m.baseline += y;
      lines_.push_back(m);
    }
    if (i + 1 < blocks_.size() && !lines_.empty()) {
      lines_.back().end += 1;
      lines_.back().hardBreak = true;
    }
    y += b.paragraph->height();
  }
  height_ = y;
}

// The first line's baseline, or 0 with no lines; the ideographic baseline below adds that line's
// descent.
double ParagraphStack::alphabeticBaseline() const { return lines_.empty() ? 0 : lines_.front().baseline; }

double ParagraphStack::ideographicBaseline() const {
  return lines_.empty() ? 0 : lines_.front().baseline + lines_.front().descent;
}

// Lines never wrap into each other, so the widest block is the stack's widest.
double ParagraphStack::maxIntrinsicWidth() {
  double widest = 0;
  for (Block& b : blocks_) widest = std::max(widest, b.paragraph->maxIntrinsicWidth());
  return widest;
}

// Returns the last block whose start is not past offset, or the first block for smaller offsets;
// callers must ensure blocks_ is non-empty. With blocks at 0 (length 3) and 4, offset 3, the
// break, goes to the first block and offset 4 to the second.
const ParagraphStack::Block& ParagraphStack::blockAtOffset(int offset) const {
  auto it = std::upper_bound(blocks_.begin(), blocks_.end(), offset, [](int o, const Block& b) { return o < b.start; });
  return it == blocks_.begin() ? *it : *(it - 1);
}

// The same search by top: a y above the stack gives the first block, one below it the last.
const ParagraphStack::Block& ParagraphStack::blockAtY(double y) const {
  auto it = std::upper_bound(blocks_.begin(), blocks_.end(), y, [](double v, const Block& b) { return v < b.top; });
  return it == blocks_.begin() ? *it : *(it - 1);
}

// Clamping to the block's length keeps the caret character of an empty line from yielding an
// offset past the break.
TextPosition ParagraphStack::positionForOffset(Offset point) const {
  if (blocks_.empty()) return {};
  const Block& b = blockAtY(point.dy);
  const TextPosition p = b.paragraph->positionForOffset({point.dx, point.dy - b.top});
  return {b.start + std::clamp(p.offset, 0, b.length), p.affinity};
}

// Starts at the block holding start and walks on while blocks begin before end, turning the range
// into each block's local one.
std::vector<TextBox> ParagraphStack::boxesForRange(int start, int end) const {
  std::vector<TextBox> out;
  start = std::max(start, 0);
  end = std::min(end, int(plain_.size()));
  if (start >= end || blocks_.empty()) return out;
  for (auto it = blocks_.begin() + (&blockAtOffset(start) - blocks_.data()); it != blocks_.end() && it->start < end;
       ++it) {
    const int lineEnd = it->start + it->length;
    const int s = std::max(start, it->start) - it->start, e = std::min(end, lineEnd) - it->start;
    if (s < e) {
      for (TextBox box : it->paragraph->boxesForRange(s, e)) {
        box.rect = Rect::fromLTWH(box.rect.left, box.rect.top + it->top, box.rect.width(), box.rect.height());
        out.push_back(box);
      }
    } else if (start <= lineEnd && lineEnd < end) {
      // Only the line's break is in the range: an empty box where it stands.
      const Rect caret = caretRect({lineEnd, TextAffinity::upstream}, 0);
      out.push_back({Rect::fromLTWH(caret.left, caret.top, 0, caret.height())});
    }
  }
  return out;
}

// An offset on a break resolves to the end of the block before it; an empty stack gives a
// zero-height caret at the origin.
Rect ParagraphStack::caretRect(TextPosition position, double caretWidth) const {
  if (blocks_.empty()) return Rect::fromLTWH(0, 0, caretWidth, 0);
  const int offset = std::clamp(position.offset, 0, int(plain_.size()));
  const Block& b = blockAtOffset(offset);
  const Rect r = b.paragraph->caretRect({offset - b.start, position.affinity}, caretWidth);
  return Rect::fromLTWH(r.left, r.top + b.top, r.width(), r.height());
}

int ParagraphStack::offsetOnAdjacentLine(TextPosition position, int lines, double x) const {
  // Uses this stack's combined lines and the whole text's length, so moving up or down crosses
  // block boundaries.
  return ui::offsetOnAdjacentLine(*this, int(plain_.size()), position, lines, x);
}

// Searching plain_ gives whole-text offsets directly, with no mapping back from a block.
TextRange ParagraphStack::wordBoundary(int offset) const { return Paragraph::wordBoundaryIn(plain_, offset); }

// Blocks are in top order, so painting stops at the first block starting at or below bottom and
// skips those ending at or above top. Each block gets the selection in its own offsets: [5, 12) on
// a block at start 4 with length 3 becomes [1, 3). A block outside the selection gets none.
void ParagraphStack::paint(QPainter& painter, Offset offset, const ParagraphPaintExtras& extras, double top,
                           double bottom) const {
  for (const Block& b : blocks_) {
    if (b.top >= bottom) break;
    if (b.top + b.paragraph->height() <= top) continue;
    ParagraphPaintExtras local = extras;
    local.selection = {};
    if (extras.selection.isValid()) {
      const int s = std::max(extras.selection.start - b.start, 0);
      const int e = std::min(extras.selection.end - b.start, b.length);
      if (s < e) local.selection = {s, e};
    }
    b.paragraph->paint(painter, {offset.dx, offset.dy + b.top}, local);
  }
}

}  // namespace ui
