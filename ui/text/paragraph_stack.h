// A multi-line text laid out as one paragraph per hard line, stacked top to
// bottom, so that an edit in one line shapes only that line again: the
// other paragraphs keep their lines and glyphs. Answers the geometry of the
// whole text in its own offsets (UTF-16 indices into plainText()) as one
// Paragraph would. Used by ui/rendering/render_editable.h.
#pragma once

#include "ui/text/paragraph.h"

#include <memory>
#include <vector>

namespace ui {

class ParagraphStack {
 public:
  // Replaces the text; `root.style` should already carry the ambient style.
  // The hooks of its spans are not kept. Returns what the change requires.
  StyleChange setText(TextSpan root);
  StyleChange setStyle(const ParagraphStyle& style);
  // Drops every laid-out line (fonts changed).
  void invalidate();
  const TextSpan& text() const { return root_; }
  const ParagraphStyle& style() const { return style_; }
  const QString& plainText() const { return plain_; }

  // Lays the lines out, wrapping at `maxWidth` (infinite: no wrap). Only the
  // paragraphs whose text changed are laid out again.
  void layout(double maxWidth);

  // ---- results of layout()
  double height() const { return height_; }
  double longestLine() const { return longest_; }
  double alphabeticBaseline() const;
  double ideographicBaseline() const;
  // Every line, in the whole text's offsets; a line ending in a hard break
  // includes it.
  const std::vector<LineMetrics>& lines() const { return lines_; }
  double maxIntrinsicWidth();

  // ---- geometry (after layout)
  TextPosition positionForOffset(Offset point) const;
  std::vector<TextBox> boxesForRange(int start, int end) const;
  Rect caretRect(TextPosition position, double caretWidth = 2) const;
  int offsetOnAdjacentLine(TextPosition position, int lines, double x) const;
  TextRange wordBoundary(int offset) const;

  // Paints the paragraphs that reach into [top, bottom) (text coordinates).
  void paint(QPainter& painter, Offset offset, const ParagraphPaintExtras& extras, double top, double bottom) const;

 private:
  struct Block {
    std::unique_ptr<Paragraph> paragraph;
    int start = 0;   // offset of the line's first character
    int length = 0;  // without its hard break
    double top = 0;
  };
  const Block& blockAtOffset(int offset) const;
  const Block& blockAtY(double y) const;
  void stackLines();

  TextSpan root_;
  ParagraphStyle style_;
  QString plain_;
  std::vector<Block> blocks_;
  std::vector<LineMetrics> lines_;
  double wrap_ = -1;
  // The width lines are aligned in, when the alignment needs one.
  double alignWidth_ = 0;
  double height_ = 0, longest_ = 0;
};

}  // namespace ui
