// A laid-out paragraph of styled text on Qt's QTextLayout (shaping, bidi,
// font fallback). We place the lines ourselves so that line-height
// multipliers and struts work, truncate with an ellipsis, and answer the
// geometry selection and carets need. Offsets are UTF-16 indices into
// plainText(). Painting: paragraph_painter.cpp. Used by ui/rendering/render_paragraph.h.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"
#include "ui/text/text_span.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QPainter;

namespace ui {

enum class TextAlign { left, right, center, justify, start, end };
enum class TextAffinity { upstream, downstream };

// A minimum line box for every line (or, forced, the exact line box).
struct StrutStyle {
  std::optional<std::string> fontFamily = {};
  std::optional<std::vector<std::string>> fontFamilyFallback = {};
  std::optional<double> fontSize = {};  // the paragraph's size when unset
  std::optional<double> height = {};    // a multiple of the font size
  std::optional<double> leading = {};   // extra space, a multiple of the font size
  std::optional<int> fontWeight = {};
  std::optional<FontStyle> fontStyle = {};
  bool forceStrutHeight = false;
  friend bool operator==(const StrutStyle&, const StrutStyle&) = default;
};

struct ParagraphStyle {
  TextAlign textAlign = TextAlign::start;
  TextDirection textDirection = TextDirection::ltr;
  std::optional<int> maxLines = {};
  TextOverflow overflow = TextOverflow::clip;
  bool softWrap = true;
  double textScale = 1.0;
  SharedOptional<StrutStyle> strut = {};  // rare: shared, not inline
  friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

struct TextPosition {
  int offset = 0;
  TextAffinity affinity = TextAffinity::downstream;
  friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

struct TextRange {
  int start = -1;
  int end = -1;
  bool isValid() const { return start >= 0 && end >= start; }
  bool isCollapsed() const { return start == end; }
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

struct LineMetrics {
  int start = 0;  // first offset of the line
  int end = 0;    // one past its last offset (including a trailing break)
  double top = 0;
  double height = 0;
  double ascent = 0;
  double descent = 0;
  double baseline = 0;  // from the paragraph's top
  double left = 0;      // where the line's ink starts after alignment
  double width = 0;     // without trailing spaces
  bool hardBreak = false;
};

struct TextBox {
  Rect rect;
  TextDirection direction = TextDirection::ltr;
  friend bool operator==(const TextBox&, const TextBox&) = default;
};

// Extra drawing for one paint: a selection highlight (under the glyphs).
struct ParagraphPaintExtras {
  TextRange selection = {};
  QColor selectionColor = QColor(0x33, 0x99, 0xFF, 0x66);
};

class Paragraph {
 public:
  Paragraph();
  ~Paragraph();
  Paragraph(const Paragraph&) = delete;
  Paragraph& operator=(const Paragraph&) = delete;

  // Replaces the text; `root.style` should already carry the ambient style.
  // Returns what the change requires of a laid-out paragraph.
  StyleChange setText(TextSpan root);
  StyleChange setStyle(const ParagraphStyle& style);
  // Drops the laid-out lines (fonts changed).
  void invalidate();
  const TextSpan& text() const { return root_; }
  const ParagraphStyle& style() const { return style_; }
  const QString& plainText() const { return plain_; }

  // Lays the lines out for a width between `minWidth` and `maxWidth`
  // (infinite allowed). Cheap when nothing changed since the last call.
  void layout(double minWidth, double maxWidth);
  bool needsLayout() const { return dirty_; }

  // ---- results of layout()
  double width() const { return width_; }
  double height() const { return height_; }
  // The widest line (may exceed width() when lines do not wrap).
  double longestLine() const { return longest_; }
  double alphabeticBaseline() const;
  double ideographicBaseline() const;
  bool didExceedMaxLines() const { return exceeded_; }
  const std::vector<LineMetrics>& lines() const { return lines_; }
  // The text a line shows (a truncated line ends with the ellipsis; a hard
  // break is left out).
  QString lineText(size_t line) const;

  // ---- independent of the current layout (cached per text and style)
  double minIntrinsicWidth();
  double maxIntrinsicWidth();

  // ---- geometry (after layout)
  TextPosition positionForOffset(Offset point) const;
  // Boxes covering [start, end): one per line (more for mixed directions).
  std::vector<TextBox> boxesForRange(int start, int end) const;
  // Where a caret before `offset` stands: x, line top and line height.
  Rect caretRect(TextPosition position, double caretWidth = 2) const;
  // The offset `lines` lines below (negative: above) the caret at
  // `position`, nearest to `x`; 0 or the text's length past the first or
  // last line (Up and Down in text).
  int offsetOnAdjacentLine(TextPosition position, int lines, double x) const;
  TextRange wordBoundary(int offset) const { return wordBoundaryIn(plain_, offset); }
  // The word (or the run of spaces or punctuation) around `offset` in `text`.
  static TextRange wordBoundaryIn(const QString& text, int offset);
  TextRange lineBoundary(int offset) const;
  // The innermost span with text at `offset`, or null.
  const TextSpan* spanAtOffset(int offset) const;
  // The span whose glyphs are under `point`, or null (beside the text).
  const TextSpan* spanAt(Offset point) const;

  void paint(QPainter& painter, Offset offset, const ParagraphPaintExtras& extras = {}) const;

  // Line layouts run since start (every paragraph); lets tests and
  // benchmarks see which changes relayout.
  static long layoutCount();

  // The laid-out state equal paragraphs share through a cache (paragraph.cpp).
  struct Snapshot;

 private:
  struct Run {
    int start;
    int end;
    TextStyle style;  // fully merged
    const TextSpan* span;
    QFont font;
    double ascent, descent;
    // Glyphs Qt cannot paint from the format (a shader without a native
    // brush); drawn from glyph runs instead.
    bool customGlyphs = false;
  };
  // One run's glyphs on one line, kept until the lines or runs change, so
  // that repainting an unchanged paragraph asks Qt for no glyphs.
  struct Piece {
    const Run* run;
    QList<QGlyphRun> glyphs;
    double x1, x2;  // extent on the line
    size_t line;
  };
  mutable std::optional<std::vector<Piece>> pieces_;
  // The Qt format of a run: its font and how its glyphs are filled.
  static QTextCharFormat formatFor(const Run& run);
  QList<QTextLayout::FormatRange> formats() const;
  friend class ParagraphPainter;

  std::shared_ptr<const Snapshot> snapshot() const;
  void adopt(const Snapshot& s);
  // What decides the lines of a paragraph that draws from glyph runs, for
  // the shared cache; empty when the paragraph does not qualify.
  std::optional<std::string> cacheKey(double minWidth, double maxWidth) const;

  void rebuildRuns();
  void flatten(const TextSpan& span, const TextStyle& inherited);
  void prepareLayout();
  void layoutLines(double wrapWidth);
  void placeLines();
  void ellipsize(size_t lineIndex, double width);
  const Run* runAt(int offset) const;
  // The runs overlapping [start, end), in order (runs are sorted and disjoint).
  std::span<const Run> runsIn(int start, int end) const;
  int lineIndexForY(double y) const;
  double measureIntrinsic(bool minimum);

  TextSpan root_;
  ParagraphStyle style_;
  QString plain_;
  std::vector<Run> runs_;
  // Shared with the layout cache and other paragraphs once laid out: never
  // changed in place after that.
  std::shared_ptr<QTextLayout> layout_;
  // A truncated line: the kept text plus an ellipsis, laid out on its own.
  // Offset `base + i` of the paragraph is `i` here for i < cut; `cut` is the
  // ellipsis.
  struct Ellipsized {
    std::shared_ptr<QTextLayout> layout;
    int base = 0;
    int cut = 0;
  };
  // What a line is drawn and measured from.
  struct LineView {
    QTextLine line;
    int base = 0;   // paragraph offset of the view's offset 0
    int limit = 0;  // last paragraph offset the view shows
    const Ellipsized* ellipsis = nullptr;
    int toLocal(int offset) const { return std::clamp(offset, base, limit) - base; }
  };
  LineView view(size_t lineIndex) const;
  std::map<size_t, Ellipsized> ellipsized_;
  std::vector<LineMetrics> lines_;
  bool dirty_ = true;
  bool prepared_ = false;
  double lastMin_ = -1, lastMax_ = -1;
  double width_ = 0, height_ = 0, longest_ = 0;
  bool exceeded_ = false;
  std::optional<double> minIntrinsic_, maxIntrinsic_;
};

}  // namespace ui
