/*
 * Lays out a styled span tree as wrapped lines with Qt's QTextLayout and answers geometry queries
 * on the result. setText and setStyle flatten the tree into plain text plus runs of merged style
 * and font. layout then adopts a cached snapshot of an equal paragraph, or builds the QTextLayout,
 * breaks lines within the width, fits ellipses and stacks line boxes into LineMetrics. Queries
 * read lines_ through view(), which swaps in an ellipsized line's own layout. A layout can be
 * shared through the cache, so every mutating path checks use_count first.
 */
#include "ui/text/paragraph.h"

#include "ui/text/adjacent_line.h"
#include "ui/text/font_registry.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <climits>
#include <unordered_map>
#include <cmath>

namespace ui {

namespace {

// Qt's line width for "no limit": wide enough for any real line, small
// enough for its fixed-point maths.
constexpr double kUnbounded = 1e6;
constexpr QChar kEllipsis(0x2026);

// Start and end resolved here: Qt mirrors relative alignments by the
// application's layout direction, not the paragraph's.
Qt::Alignment qtAlignment(TextAlign align, TextDirection direction) {
  const bool rtl = direction == TextDirection::rtl;
  switch (align) {
    case TextAlign::left: return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlign::right: return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlign::center: return Qt::AlignHCenter;
    case TextAlign::justify: return Qt::AlignJustify;
    // Start in rtl becomes AlignRight with AlignAbsolute, which Qt then never mirrors.
    case TextAlign::start: return (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    case TextAlign::end: return (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute;
  }
  return Qt::AlignLeft;
}

QList<QTextLayout::FormatRange> shiftedFormats(const QList<QTextLayout::FormatRange>& formats, int from, int length) {
  QList<QTextLayout::FormatRange> out;
  for (const QTextLayout::FormatRange& f : formats) {
    const int s = std::max(f.start, from), e = std::min(f.start + f.length, from + length);
    if (s < e) out.append({s - from, e - s, f.format});
  }
  return out;
}

// Ascent and descent of a run's line box: its font's own, or, with a height
// multiplier, that height shared in the font's proportions.
std::pair<double, double> lineBoxOf(const QFontMetricsF& fm, double fontPx, std::optional<double> height) {
  const double a = fm.ascent(), d = fm.descent();
  // With no multiplier, or with metrics whose sum would make the division meaningless, the font's
  // own ascent and descent are kept.
  if (!height || a + d <= 0) return {a, d};
  // For a 20px font at height 1.5 with ascent 15 and descent 5, the total of 30 splits into 22.5
  // and 7.5.
  const double total = fontPx * *height;
  return {total * a / (a + d), total * d / (a + d)};
}

// Counts layout passes that get past the early return, cache hits included; layoutCount reports
// it.
long gLayouts = 0;

void appendBytes(std::string& out, const void* data, size_t size) {
  out.append(static_cast<const char*>(data), size);
}
template <typename T>
void appendValue(std::string& out, const T& value) {
  appendBytes(out, &value, sizeof value);
}
// The length goes in before the characters, so adjacent texts cannot run together into an
// identical key.
void appendText(std::string& out, const QString& text) {
  appendValue(out, text.size());
  appendBytes(out, text.constData(), size_t(text.size()) * sizeof(QChar));
}

}  // namespace

// Laid-out lines depend only on the text, the fonts of its runs, their line
// heights, the paragraph style and the width range; equal paragraphs (the
// same label in many rows, a list built again, the next frame after a
// rebuild) share one layout instead of shaping the text again.
struct Paragraph::Snapshot {
  // Shared, not copied, by every paragraph that adopts this snapshot.
  std::shared_ptr<QTextLayout> layout;
  // Ellipsized lines by line index; each holds its layout by shared_ptr as well.
  std::map<size_t, Ellipsized> ellipsized;
  std::vector<LineMetrics> lines;
  double width = 0, height = 0, longest = 0;
  bool exceeded = false;
};

namespace {

// Process-wide map from cacheKey bytes to immutable snapshots, emptied whenever the font registry
// changes.
class LayoutCache {
 public:
  static LayoutCache& instance() {
    static LayoutCache cache;
    return cache;
  }
  std::shared_ptr<const Paragraph::Snapshot> find(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second;
  }
  void insert(std::string key, std::shared_ptr<const Paragraph::Snapshot> snapshot) {
    // Dropping everything at the limit is crude but keeps the cache bounded
    // without bookkeeping on every hit; a frame refills what it uses.
    if (entries_.size() >= kLimit) entries_.clear();
    entries_.insert_or_assign(std::move(key), std::move(snapshot));
  }

 private:
  static constexpr size_t kLimit = 4096;
  // Fonts resolve differently once families change: nothing cached holds.
  LayoutCache() {
    FontRegistry::instance().changes().addListener([this] { entries_.clear(); });
  }
  std::unordered_map<std::string, std::shared_ptr<const Paragraph::Snapshot>> entries_;
};

}  // namespace

// The QTextLayout is shared, not copied, so after insertion the cache and this paragraph point at
// one object.
std::shared_ptr<const Paragraph::Snapshot> Paragraph::snapshot() const {
  return std::make_shared<const Snapshot>(Snapshot{layout_, ellipsized_, lines_, width_, height_, longest_, exceeded_});
}

// prepared_ is set because the shared layout already holds this text and its formats. pieces_ is
// reset, as after every layout.
void Paragraph::adopt(const Snapshot& s) {
  pieces_.reset();
  layout_ = s.layout;
  ellipsized_ = s.ellipsized;
  lines_ = s.lines;
  width_ = s.width;
  height_ = s.height;
  longest_ = s.longest;
  exceeded_ = s.exceeded;
  prepared_ = true;
}

std::optional<std::string> Paragraph::cacheKey(double minWidth, double maxWidth) const {
  // Only paragraphs drawn from glyph runs in their runs' colours: the
  // shared layout's own formats then never show.
  if (style_.strut) return std::nullopt;
  for (const Run& r : runs_)
    if (r.style.foreground) return std::nullopt;
  // The key concatenates the raw bytes of everything the lines depend on: text, width range,
  // paragraph options and, per run, its range, line height and font key. Colours are not part of
  // it.
  std::string key;
  key.reserve(size_t(plain_.size()) * 2 + 64 + runs_.size() * 64);
  appendText(key, plain_);
  appendValue(key, minWidth);
  appendValue(key, maxWidth);
  appendValue(key, style_.textAlign);
  appendValue(key, style_.textDirection);
  // -1 stands for no line limit.
  appendValue(key, style_.maxLines.value_or(-1));
  appendValue(key, style_.overflow);
  appendValue(key, style_.softWrap);
  appendValue(key, style_.textScale);
  // Without runs, the root style's font is the one prepareLayout gives the layout.
  if (runs_.empty()) appendText(key, root_.style.toQFont(style_.textScale).key());
  for (const Run& r : runs_) {
    appendValue(key, r.start);
    appendValue(key, r.end);
    // -1.0 marks a run without a height multiplier.
    appendValue(key, r.style.height.value_or(-1.0));
    appendText(key, r.font.key());
  }
  return key;
}

long Paragraph::layoutCount() { return gLayouts; }

// Starts with an empty layout, so the object is valid before the first prepareLayout.
Paragraph::Paragraph() : layout_(std::make_shared<QTextLayout>()) {}
Paragraph::~Paragraph() = default;

StyleChange Paragraph::setText(TextSpan root) {
  // Before anything is prepared nothing can be reused, so any tree counts as a layout change.
  const StyleChange change = prepared_ ? root_.compareTo(root) : StyleChange::layout;
  root_ = std::move(root);
  if (change == StyleChange::layout) {
    invalidate();
    return change;
  }
  // Runs point into root_ and carry the styles, so they are rebuilt even
  // when the shaped layout stays.
  rebuildRuns();
  if (change == StyleChange::paint) {
    // Colours live in Qt's formats, and new formats need the lines laid out
    // again; the geometry stays the same. A shared layout is not ours to
    // change: take a fresh one (or an equal one from the cache).
    if (layout_.use_count() > 1) prepared_ = false;
    else layout_->setFormats(formats());
    // When a layout is already pending, that pass applies the new formats. Otherwise the paragraph
    // is laid out again at the last constraints now.
    if (!dirty_) {
      dirty_ = true;
      layout(lastMin_, lastMax_);
    }
  }
  return change;
}

// An equal style returns identical and leaves runs untouched; any difference counts as a layout
// change.
StyleChange Paragraph::setStyle(const ParagraphStyle& style) {
  if (style == style_) return StyleChange::identical;
  style_ = style;
  invalidate();
  return StyleChange::layout;
}

// Cached intrinsic widths are dropped, and prepared_ false makes the next layout build a new
// QTextLayout.
void Paragraph::invalidate() {
  dirty_ = true;
  minIntrinsic_.reset();
  maxIntrinsic_.reset();
  // Fonts depend on the text scale and on the registry's families.
  rebuildRuns();
  prepared_ = false;
}

// plain_ and runs_ are rebuilt together from root_, so run offsets always index into plain_.
void Paragraph::rebuildRuns() {
  pieces_.reset();
  runs_.clear();
  plain_.clear();
  flatten(root_, TextStyle{});
}

// Depth-first, so runs come in text order without overlap, which runAt and runsIn rely on for
// binary search. A span with empty text adds no run but still passes its merged style to its
// children.
void Paragraph::flatten(const TextSpan& span, const TextStyle& inherited) {
  const TextStyle merged = inherited.merge(span.style);
  if (!span.text.empty()) {
    const QString t = QString::fromStdString(span.text);
    const int start = int(plain_.size());
    plain_ += t;
    QFont font = merged.toQFont(style_.textScale);
    const auto [ascent, descent] = lineBoxOf(QFontMetricsF(font), font.pixelSize(), merged.height);
    // A shader with no native Qt brush marks the run for custom glyph drawing; formatFor then
    // makes its text transparent.
    const bool custom = merged.foreground && !merged.foreground->shader.isNull() &&
                        !merged.foreground->shader.nativeBrush();
    // The span pointer aims into root_, which is why setText rebuilds runs whenever root_ is
    // replaced.
    runs_.push_back({start, int(plain_.size()), merged, &span, std::move(font), ascent, descent, custom});
  }
  for (const TextSpan& c : span.children) flatten(c, merged);
}

QTextCharFormat Paragraph::formatFor(const Run& r) {
  QTextCharFormat f;
  f.setFont(r.font, QTextCharFormat::FontPropertiesAll);
  const TextStyle& style = r.style;
  // Without a foreground paint, the style's resolved colour fills the glyphs.
  if (!style.foreground) {
    f.setForeground(style.resolvedColor().toQColor());
    return f;
  }
  const Paint& paint = *style.foreground;
  std::optional<QBrush> brush = paint.shader.isNull() ? std::optional<QBrush>(QBrush(paint.color))
                                                      : paint.shader.nativeBrush();
  // A run with no native brush, or with custom glyphs, stays transparent. A stroke paint becomes a
  // transparent fill with an outline pen built from the brush.
  if (!brush || r.customGlyphs) {
    f.setForeground(Qt::transparent);
  } else if (paint.style == PaintingStyle::stroke) {
    f.setForeground(Qt::transparent);
    f.setTextOutline(paint.pen(*brush));
  } else {
    f.setForeground(*brush);
  }
  return f;
}

QList<QTextLayout::FormatRange> Paragraph::formats() const {
  QList<QTextLayout::FormatRange> out;
  // One range per run, covering exactly its characters.
  for (const Run& r : runs_) out.append({r.start, r.end - r.start, formatFor(r)});
  return out;
}

void Paragraph::prepareLayout() {
  if (prepared_) return;
  QString text = plain_;
  // One QChar replaces one QChar, so offsets into plain_ stay valid in the layout.
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  layout_ = std::make_shared<QTextLayout>(text,
                                          runs_.empty() ? root_.style.toQFont(style_.textScale) : runs_.front().font);
  layout_->setFormats(formats());
  layout_->setCacheEnabled(true);
  prepared_ = true;
}

void Paragraph::layout(double minWidth, double maxWidth) {
  // Unchanged constraints with nothing dirty return before counting a pass.
  if (!dirty_ && minWidth == lastMin_ && maxWidth == lastMax_) return;
  ++gLayouts;
  lastMin_ = minWidth;
  lastMax_ = maxWidth;
  std::optional<std::string> key = cacheKey(minWidth, maxWidth);
  if (key) {
    // A hit replaces all layout state with the cached one and skips shaping and line breaking.
    if (const auto hit = LayoutCache::instance().find(*key)) {
      adopt(*hit);
      dirty_ = false;
      return;
    }
  }
  // Laying out changes the layout: a shared one is left to its other users.
  if (layout_.use_count() > 1) prepared_ = false;
  prepareLayout();
  // An infinite or NaN max width wraps at kUnbounded, and a negative one wraps at 0.
  const double wrap = std::isfinite(maxWidth) ? std::max(0.0, maxWidth) : kUnbounded;
  layoutLines(wrap);
  // The paragraph is as wide as its longest line within the constraints;
  // lines are aligned in that width, so lay out again when it is narrower.
  // A narrower width breaks no line differently (every line fits), and
  // left-to-right lines aligned left sit at 0 whatever the width: those
  // (unless an ellipsis was fitted to the wider width) are laid out once.
  double w = std::max(minWidth, std::ceil(longest_ - 1e-6));
  // For example, min 0, max 300 and a longest line of 180.4 give w = 181.
  if (std::isfinite(maxWidth)) w = std::min(w, maxWidth);
  const bool alignedLeft = style_.textDirection == TextDirection::ltr &&
                           (style_.textAlign == TextAlign::left || style_.textAlign == TextAlign::start);
  if (std::abs(w - wrap) > 1e-9 && !(alignedLeft && ellipsized_.empty())) layoutLines(std::max(w, 0.0));
  width_ = w;
  dirty_ = false;
  pieces_.reset();
  // Stored after width_ is final, so the snapshot holds the finished result.
  if (key) LayoutCache::instance().insert(std::move(*key), snapshot());
}

void Paragraph::layoutLines(double wrapWidth) {
  QTextOption option;
  // Soft wrap may break inside a word when no word boundary fits; without soft wrap a line breaks
  // only at newlines.
  option.setWrapMode(style_.softWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setAlignment(qtAlignment(style_.textAlign, style_.textDirection));
  option.setTextDirection(style_.textDirection == TextDirection::rtl ? Qt::RightToLeft : Qt::LeftToRight);
  option.setUseDesignMetrics(true);
  layout_->setTextOption(option);

  // A maxLines of zero or less means no limit.
  const int maxLines = style_.maxLines && *style_.maxLines > 0 ? *style_.maxLines : INT_MAX;
  ellipsized_.clear();
  exceeded_ = false;
  layout_->beginLayout();
  int count = 0;
  for (;;) {
    if (count == maxLines) {
      // exceeded_ is set only when text remains after the last allowed line, so text that fits
      // exactly gets no ellipsis.
      exceeded_ = layout_->lineCount() > 0 && [&] {
        const QTextLine last = layout_->lineAt(layout_->lineCount() - 1);
        return last.textStart() + last.textLength() < plain_.size();
      }();
      break;
    }
    QTextLine line = layout_->createLine();
    // An invalid line means all text has been placed.
    if (!line.isValid()) break;
    line.setLineWidth(wrapWidth);
    ++count;
  }
  layout_->endLayout();

  // An empty paragraph still has one line box.
  if (layout_->lineCount() == 0) {
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    if (line.isValid()) line.setLineWidth(wrapWidth);
    layout_->endLayout();
  }

  // The last line is ellipsized when lines were cut off. Without soft wrap, every line wider than
  // the wrap width is ellipsized too, skipping one already done.
  if (style_.overflow == TextOverflow::ellipsis) {
    const int n = layout_->lineCount();
    if (exceeded_) ellipsize(size_t(n - 1), wrapWidth);
    if (!style_.softWrap)
      for (int i = 0; i < n; ++i)
        if (layout_->lineAt(i).naturalTextWidth() > wrapWidth + 1e-6 && !ellipsized_.count(size_t(i)))
          ellipsize(size_t(i), wrapWidth);
  }
  // Vertical positions and LineMetrics are computed only after every line and ellipsis is final.
  placeLines();
}

// Rebuilds the line from its start up to the next hard break, not just the line's end. The text
// cut off by maxLines can then fill the line in front of the ellipsis.
void Paragraph::ellipsize(size_t index, double width) {
  const QTextLine original = layout_->lineAt(int(index));
  const int start = original.textStart();
  int hardEnd = int(plain_.indexOf(QLatin1Char('\n'), start));
  if (hardEnd < 0) hardEnd = int(plain_.size());
  const QString rest = plain_.mid(start, hardEnd - start);
  const QList<QTextLayout::FormatRange> formats = shiftedFormats(layout_->formats(), start, int(rest.size()));

  // The run of the last character before the break supplies the font that measures the ellipsis.
  const Run* before = runAt(std::max(0, hardEnd - 1));
  const QFont font = before ? before->font : root_.style.toQFont(style_.textScale);
  const double room = width - QFontMetricsF(font).horizontalAdvance(kEllipsis);

  // How much of the rest fits in front of the ellipsis.
  QTextLayout probe(rest, font);
  probe.setFormats(formats);
  QTextOption noWrap;
  noWrap.setWrapMode(QTextOption::NoWrap);
  noWrap.setUseDesignMetrics(true);
  probe.setTextOption(noWrap);
  probe.beginLayout();
  QTextLine pl = probe.createLine();
  pl.setLineWidth(kUnbounded);
  probe.endLayout();
  // xToCursor returns the nearest boundary, which can lie past room. Stepping back by cursor
  // positions stops at the last one that fits, and trailing spaces are then dropped so the
  // ellipsis follows the last word.
  int cut = room <= 0 ? 0 : pl.xToCursor(room, QTextLine::CursorBetweenCharacters);
  while (cut > 0 && pl.cursorToX(cut) > room + 1e-6) cut = probe.previousCursorPosition(cut);
  while (cut > 0 && rest.at(cut - 1).isSpace()) --cut;

  Ellipsized e;
  e.base = start;
  e.cut = cut;
  e.layout = std::make_shared<QTextLayout>(rest.left(cut) + kEllipsis, font);
  QList<QTextLayout::FormatRange> kept = shiftedFormats(formats, 0, cut);
  // The ellipsis takes the format of the run holding the last kept character, or the line's first
  // character when nothing is kept.
  if (const Run* r = runAt(start + std::max(0, cut - 1))) kept.append({cut, 1, formatFor(*r)});
  e.layout->setFormats(kept);
  // Using the main layout's text option keeps alignment and direction equal to an ordinary line's.
  e.layout->setTextOption(layout_->textOption());
  e.layout->beginLayout();
  QTextLine el = e.layout->createLine();
  el.setLineWidth(width);
  e.layout->endLayout();
  ellipsized_[index] = std::move(e);
}

// An ellipsized line answers from its one-line layout, with base mapping back to paragraph offsets
// and limit ending at the cut. Other lines use the main layout with base 0.
Paragraph::LineView Paragraph::view(size_t i) const {
  const QTextLine line = layout_->lineAt(int(i));
  if (auto it = ellipsized_.find(i); it != ellipsized_.end()) {
    const Ellipsized& e = it->second;
    return {e.layout->lineAt(0), e.base, e.base + e.cut, &e};
  }
  return {line, 0, int(plain_.size()), nullptr};
}

void Paragraph::placeLines() {
  // The strut's line box, if any.
  std::optional<std::pair<double, double>> strut;
  if (style_.strut) {
    const StrutStyle& s = *std::as_const(style_).strut;
    const TextStyle ts{.fontSize = s.fontSize ? s.fontSize : root_.style.fontSize,
                       .fontWeight = s.fontWeight,
                       .fontStyle = s.fontStyle,
                       .fontFamily = s.fontFamily ? s.fontFamily : root_.style.fontFamily,
                       .fontFamilyFallback = s.fontFamilyFallback};
    const QFont f = ts.toQFont(style_.textScale);
    auto [a, d] = lineBoxOf(QFontMetricsF(f), f.pixelSize(), s.height);
    // leading is a multiple of the font size, split evenly above and below the line; 0.5 on a 20px
    // font adds 5 to each side.
    const double lead = s.leading.value_or(0) * f.pixelSize() / 2;
    strut = std::pair{a + lead, d + lead};
  }

  lines_.clear();
  longest_ = 0;
  double y = 0;
  const int n = layout_->lineCount();
  for (int i = 0; i < n; ++i) {
    QTextLine line = layout_->lineAt(i);
    LineView v = view(size_t(i));
    LineMetrics m;
    m.start = line.textStart();
    m.end = m.start + line.textLength();
    // A line's text includes the newline that ended it, so hardBreak tests its last character.
    m.hardBreak = m.end > m.start && plain_.at(m.end - 1) == QLatin1Char('\n');

    // The tallest run box on the line; Qt's own metrics cover fallback fonts
    // (emoji), which only count where no run fixes its height.
    double ascent = 0, descent = 0;
    bool fixedHeight = false;
    // Widening an empty range by one character lets an empty line still find the run at its start.
    for (const Run& r : runsIn(m.start, std::max(m.end, m.start + 1))) {
      ascent = std::max(ascent, r.ascent);
      descent = std::max(descent, r.descent);
      fixedHeight = fixedHeight || r.style.height.has_value();
    }
    if (!fixedHeight) {
      ascent = std::max(ascent, double(v.line.ascent()));
      descent = std::max(descent, double(v.line.descent()));
    }
    if (strut) {
      // forceStrutHeight replaces the line box with the strut's; otherwise the strut only sets a
      // minimum.
      if (std::as_const(style_).strut->forceStrutHeight) std::tie(ascent, descent) = *strut;
      else {
        ascent = std::max(ascent, strut->first);
        descent = std::max(descent, strut->second);
      }
    }
    m.top = y;
    m.ascent = ascent;
    m.descent = descent;
    m.height = ascent + descent;
    m.baseline = y + ascent;
    y += m.height;
    // Qt draws the glyphs at its own ascent below the line position.
    line.setPosition(QPointF(0, m.baseline - line.ascent()));
    // An ellipsized line is put on the same baseline as the line it replaces.
    if (v.ellipsis) v.line.setPosition(QPointF(0, m.baseline - v.line.ascent()));
    m.width = v.line.naturalTextWidth();
    // left is the smaller x of the line's start and its last non-space character (or the end of
    // the ellipsis), so it is the visual left edge in either direction.
    const double x1 = v.line.cursorToX(v.toLocal(m.start));
    int lastInk = m.end;
    while (lastInk > m.start && plain_.at(lastInk - 1).isSpace()) --lastInk;
    const double x2 = v.line.cursorToX(v.ellipsis ? v.ellipsis->cut + 1 : v.toLocal(lastInk));
    m.left = std::min(x1, x2);
    longest_ = std::max(longest_, m.width);
    lines_.push_back(m);
  }
  height_ = y;
}

QString Paragraph::lineText(size_t i) const {
  if (i >= lines_.size()) return {};
  // An ellipsized line's text ends with the ellipsis character.
  if (auto it = ellipsized_.find(i); it != ellipsized_.end()) return it->second.layout->text();
  const LineMetrics& m = lines_[i];
  // A hard break's newline is left out.
  return plain_.mid(m.start, (m.hardBreak ? m.end - 1 : m.end) - m.start);
}

double Paragraph::alphabeticBaseline() const { return lines_.empty() ? 0 : lines_.front().baseline; }

// The first line's baseline plus its descent, the bottom of its line box.
double Paragraph::ideographicBaseline() const {
  return lines_.empty() ? 0 : lines_.front().baseline + lines_.front().descent;
}

// The minimum wraps at every word boundary at width 0, so the widest line is the longest word. The
// maximum never wraps, so it gives the widest line between hard breaks.
double Paragraph::measureIntrinsic(bool minimum) {
  prepareLayout();
  // A separate layout, so that measuring keeps the laid-out lines.
  QTextLayout probe(layout_->text(), layout_->font());
  probe.setFormats(layout_->formats());
  QTextOption option;
  option.setWrapMode(minimum ? QTextOption::WordWrap : QTextOption::NoWrap);
  option.setUseDesignMetrics(true);
  probe.setTextOption(option);
  probe.beginLayout();
  double widest = 0;
  for (QTextLine line = probe.createLine(); line.isValid(); line = probe.createLine()) {
    line.setLineWidth(minimum ? 0 : kUnbounded);
    widest = std::max(widest, double(line.naturalTextWidth()));
  }
  probe.endLayout();
  // Subtracting 1e-6 first keeps a rounding error such as 120.0000001 at 120 instead of 121.
  return std::ceil(widest - 1e-6);
}

double Paragraph::minIntrinsicWidth() {
  // Cached until invalidate clears it.
  if (!minIntrinsic_) minIntrinsic_ = measureIntrinsic(true);
  return *minIntrinsic_;
}

double Paragraph::maxIntrinsicWidth() {
  if (!maxIntrinsic_) maxIntrinsic_ = measureIntrinsic(false);
  return *maxIntrinsic_;
}

int Paragraph::lineIndexForY(double y) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (y < lines_[i].top + lines_[i].height) return int(i);
  return int(lines_.size()) - 1;
}

TextPosition Paragraph::positionForOffset(Offset point) const {
  if (lines_.empty()) return {};
  const int i = lineIndexForY(point.dy);
  const LineMetrics& m = lines_[size_t(i)];
  const LineView v = view(size_t(i));
  int local = v.line.xToCursor(point.dx, QTextLine::CursorBetweenCharacters);
  // On an ellipsized line, a point on or past the ellipsis lands at the cut.
  if (v.ellipsis) local = std::min(local, v.ellipsis->cut);
  int offset = v.base + local;
  // A hard break belongs to its line but the caret stays in front of it.
  if (m.hardBreak && offset >= m.end) offset = m.end - 1;
  offset = std::clamp(offset, m.start, std::max(m.start, m.end));
  // At a soft-wrapped line's end the affinity is upstream, so the caret stays on this line instead
  // of the next line's start.
  const bool lineEnd = offset == m.end && size_t(i) + 1 < lines_.size();
  return {offset, lineEnd ? TextAffinity::upstream : TextAffinity::downstream};
}

std::vector<TextBox> Paragraph::boxesForRange(int start, int end) const {
  std::vector<TextBox> out;
  start = std::max(start, 0);
  end = std::min(end, int(plain_.size()));
  if (start >= end) return out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const LineMetrics& m = lines_[i];
    const int s = std::max(start, m.start), e = std::min(end, m.end);
    if (s >= e) continue;
    const LineView v = view(i);
    // Characters hidden behind the ellipsis get no box.
    if (v.ellipsis && s >= v.limit) continue;
    const double x1 = v.line.cursorToX(v.toLocal(s));
    const double x2 = v.line.cursorToX(v.toLocal(e));
    // x decreasing from start to end marks a right-to-left run.
    const bool rtl = x2 < x1;
    out.push_back({Rect::fromLTRB(std::min(x1, x2), m.top, std::max(x1, x2), m.top + m.height),
                   rtl ? TextDirection::rtl : TextDirection::ltr});
  }
  return out;
}

Rect Paragraph::caretRect(TextPosition position, double caretWidth) const {
  if (lines_.empty()) return Rect::fromLTWH(0, 0, caretWidth, 0);
  const int offset = std::clamp(position.offset, 0, int(plain_.size()));
  size_t i = 0;
  for (; i < lines_.size(); ++i) {
    const LineMetrics& m = lines_[i];
    const bool inside = offset < m.end ||
                        (offset == m.end && (position.affinity == TextAffinity::upstream || !m.hardBreak));
    if (offset >= m.start && inside) break;
  }
  // An offset on no line falls to the last line.
  if (i == lines_.size()) i = lines_.size() - 1;
  const LineView v = view(i);
  const double x = v.line.cursorToX(v.toLocal(offset));
  return Rect::fromLTWH(x, lines_[i].top, caretWidth, lines_[i].height);
}

int Paragraph::offsetOnAdjacentLine(TextPosition position, int lines, double x) const {
  // The text's length bounds the result when the move runs past the first or last line.
  return ui::offsetOnAdjacentLine(*this, int(plain_.size()), position, lines, x);
}

TextRange Paragraph::wordBoundaryIn(const QString& text, int offset) {
  const int n = int(text.size());
  offset = std::clamp(offset, 0, n);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
  finder.setPosition(offset);
  // The start is the offset itself when it opens a word item, and the previous boundary otherwise
  // (0 when there is none). The end is the next boundary, or the text's length.
  const int start = finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                        ? offset
                        : std::max(0, int(finder.toPreviousBoundary()));
  finder.setPosition(offset);
  int end = int(finder.toNextBoundary());
  if (end < 0) end = n;
  return {start, end};
}

TextRange Paragraph::lineBoundary(int offset) const {
  // The trailing newline is excluded from the range.
  for (const LineMetrics& m : lines_)
    if (offset >= m.start && offset < m.end) return {m.start, m.hardBreak ? m.end - 1 : m.end};
  // An offset on no line falls to the last line's full range.
  if (!lines_.empty()) return {lines_.back().start, lines_.back().end};
  return {0, 0};
}

const Paragraph::Run* Paragraph::runAt(int offset) const {
  // The last run starting at or before the offset, which counts only if it still covers the
  // offset; an offset past the text gives nullptr.
  auto it = std::upper_bound(runs_.begin(), runs_.end(), offset, [](int o, const Run& r) { return o < r.start; });
  if (it == runs_.begin()) return nullptr;
  --it;
  return offset < it->end ? &*it : nullptr;
}

std::span<const Paragraph::Run> Paragraph::runsIn(int start, int end) const {
  // Runs ending after start and starting before end, which is every run that overlaps [start,
  // end).
  const auto first = std::upper_bound(runs_.begin(), runs_.end(), start,
                                      [](int o, const Run& r) { return o < r.end; });
  const auto last = std::lower_bound(first, runs_.end(), end, [](const Run& r, int o) { return r.start < o; });
  return {first, last};
}

const TextSpan* Paragraph::spanAtOffset(int offset) const {
  const Run* r = runAt(offset);
  return r ? r->span : nullptr;
}

const TextSpan* Paragraph::spanAt(Offset point) const {
  if (lines_.empty()) return nullptr;
  const TextPosition p = positionForOffset(point);
  // The character on either side of the caret position, whichever is under
  // the point.
  for (int c : {p.offset, p.offset - 1}) {
    // Testing the character's box, not just the caret position, means a point beside the text,
    // such as past a line's end, hits no span.
    if (c < 0 || c >= int(plain_.size())) continue;
    for (const TextBox& b : boxesForRange(c, c + 1))
      if (b.rect.contains(point)) return spanAtOffset(c);
  }
  return nullptr;
}

}  // namespace ui
