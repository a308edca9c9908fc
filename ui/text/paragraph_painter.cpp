// Paints a laid-out paragraph: backgrounds, selection, shadows, glyphs (in
// colour or through a foreground paint), decorations, then the fade of an
// overflowing end. Glyphs are drawn per run from Qt's glyph runs, so a
// colour change needs no relayout and a recording keeps shaped glyphs.
#include "ui/painting/display_list_recorder.h"
#include "ui/painting/gaussian_blur.h"
#include "ui/painting/layer_compositor.h"
#include "ui/text/paragraph.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The outline of a glyph run, for stroked text.
QPainterPath glyphPath(const QGlyphRun& run) {
  // Adds every glyph's outline from the run's raw font, moved to that glyph's position, so the
  // whole run can be stroked as one path.
  QPainterPath path;
  const QRawFont font = run.rawFont();
  const QList<quint32> glyphs = run.glyphIndexes();
  const QList<QPointF> positions = run.positions();
  for (qsizetype i = 0; i < glyphs.size(); ++i) path.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
  return path;
}

// Flat caps end the line exactly at x1 and x2 instead of half a thickness beyond. The double
// style's second line is centred two thicknesses lower, leaving a one-thickness gap between the
// lines.
void drawDecorationLine(QPainter& p, double x1, double x2, double y, double thickness, TextDecorationStyle style,
                        const QColor& color) {
  QPen pen(color, thickness);
  pen.setCapStyle(Qt::FlatCap);
  switch (style) {
    case TextDecorationStyle::solid:
      p.setPen(pen);
      p.drawLine(QPointF(x1, y), QPointF(x2, y));
      break;
    case TextDecorationStyle::doubleLine:
      p.setPen(pen);
      p.drawLine(QPointF(x1, y), QPointF(x2, y));
      p.drawLine(QPointF(x1, y + thickness * 2), QPointF(x2, y + thickness * 2));
      break;
    case TextDecorationStyle::dotted:
      // Qt measures dash patterns in pen widths: dotted is 1 on and 1 off, dashed 4 on and 2 off.
      pen.setDashPattern({1, 1});
      p.setPen(pen);
      p.drawLine(QPointF(x1, y), QPointF(x2, y));
      break;
    case TextDecorationStyle::dashed:
      pen.setDashPattern({4, 2});
      p.setPen(pen);
      p.drawLine(QPointF(x1, y), QPointF(x2, y));
      break;
    case TextDecorationStyle::wavy: {
      // Half-wavelengths of 2 * thickness + 2, amplitude thickness + 1.
      const double step = thickness * 2 + 2, amp = thickness + 1;
      QPainterPath path(QPointF(x1, y));
      bool up = true;
      // With thickness 1, step is 4 and amp 2. From x 0 to 10, the segments end at 4, 8 and 10,
      // with control points alternating 2 above and 2 below y, and the last one clamped to x2. The
      // brush is cleared so the curve is not filled.
      for (double x = x1; x < x2; x += step, up = !up)
        path.quadTo(QPointF(x + step / 2, y + (up ? -amp : amp)), QPointF(std::min(x + step, x2), y));
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      break;
    }
  }
}

}  // namespace

// Built for one paint call. As a friend it reads the paragraph's runs, lines and layouts, and it
// stores the pieces it collects in the paragraph's mutable pieces_.
class ParagraphPainter {
 public:
  // Set when no run has a foreground paint: then every glyph is drawn from glyph runs and Qt's
  // layout drawing is skipped.
  ParagraphPainter(const Paragraph& paragraph, QPainter& painter, Offset offset)
      : para_(paragraph), p_(painter), origin_(offset.dx, offset.dy),
        plainGlyphs_(std::none_of(paragraph.runs_.begin(), paragraph.runs_.end(),
                                  [](const Paragraph::Run& r) { return bool(r.style.foreground); })) {}

  using Piece = Paragraph::Piece;

  // The first paint collects the pieces; later paints reuse them as long as pieces_ stays set.
  const std::vector<Piece>& pieces() const {
    if (!para_.pieces_) para_.pieces_ = collect();
    return *para_.pieces_;
  }

  // Each run overlapping a line is clipped to it, e.g. run [5, 15) on line [10, 20) gives [10,
  // 15). That range is turned into the line view's local offsets, so a truncated line indexes its
  // own ellipsized layout. Ranges that end up empty are skipped.
  std::vector<Piece> collect() const {
    std::vector<Piece> out;
    for (size_t i = 0; i < para_.lines_.size(); ++i) {
      const LineMetrics& m = para_.lines_[i];
      const Paragraph::LineView v = para_.view(i);
      // A truncated line shows more than the wrapped line held.
      const int lineEnd = v.ellipsis ? v.limit : m.end;
      for (const Paragraph::Run& r : para_.runsIn(m.start, lineEnd)) {
        const int s = std::max(r.start, m.start), e = std::min(r.end, lineEnd);
        const int ls = v.toLocal(s), le = v.toLocal(e);
        if (ls >= le) continue;
        add(out, r, v.line, ls, le, i);
      }
      // The ellipsis gets a piece of its own in the run of the last kept character, or the first
      // when none is kept, so it shares that run's colour and decorations.
      if (v.ellipsis)
        if (const Paragraph::Run* r = para_.runAt(v.base + std::max(0, v.ellipsis->cut - 1)); r)
          add(out, *r, v.line, v.ellipsis->cut, v.ellipsis->cut + 1, i);
    }
    return out;
  }

  // Each layer covers the ones before it. The saver restores the caller's painter state and render
  // hints afterwards.
  void paint(const ParagraphPaintExtras& extras) {
    const std::vector<Piece>& pieces = this->pieces();
    QPainterSaver save(p_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    // 1. backgrounds and the selection, under the glyphs
    for (const Piece& piece : pieces)
      if (piece.run->style.backgroundColor) fillPiece(piece, piece.run->style.backgroundColor->toQColor());
    // Selection boxes are in paragraph coordinates and are shifted by origin_; an invalid or
    // collapsed range paints nothing.
    if (extras.selection.isValid() && !extras.selection.isCollapsed())
      for (const TextBox& b : para_.boxesForRange(extras.selection.start, extras.selection.end))
        p_.fillRect(b.rect.toQRectF().translated(origin_), extras.selectionColor);
    // 2. shadows
    for (const Piece& piece : pieces)
      if (piece.run->style.shadows)
        for (const BoxShadow& s : *piece.run->style.shadows) paintShadow(piece, s);
    // 3. glyphs: in their colours from the glyph runs; with foreground
    // paints, Qt draws them from the formats and custom fills come after.
    if (plainGlyphs_) {
      for (const Piece& piece : pieces) paintGlyphs(piece);
    } else {
      // Qt draws every line from its formats here, and runs with custom glyphs are then drawn
      // again from their glyph runs.
      drawLines();
      for (const Piece& piece : pieces)
        if (piece.run->customGlyphs) paintGlyphs(piece);
    }
    // 4. decorations
    for (const Piece& piece : pieces) paintDecorations(piece);
  }

 private:
  struct QPainterSaver {
    explicit QPainterSaver(QPainter& p) : p(p) { p.save(); }
    ~QPainterSaver() { p.restore(); }
    QPainter& p;
  };

  // A right-to-left piece can end left of where it starts, so its extent takes the min and max of
  // both cursor positions. Glyph runs are fetched only for plain glyphs, custom glyphs or
  // non-empty shadows, since shadows always draw from glyphs.
  void add(std::vector<Piece>& out, const Paragraph::Run& r, const QTextLine& line, int ls, int le,
           size_t index) const {
    const double a = line.cursorToX(ls), b = line.cursorToX(le);
    // Glyph runs only where we draw glyphs ourselves.
    const bool needGlyphs = plainGlyphs_ || r.customGlyphs || (r.style.shadows && !r.style.shadows->empty());
    out.push_back(
        {&r, needGlyphs ? line.glyphRuns(ls, le - ls) : QList<QGlyphRun>{}, std::min(a, b), std::max(a, b), index});
  }

  // Layout coordinates are relative to the paragraph's top-left, hence the translation. Without
  // truncation the shared layout draws in one call; otherwise each line draws alone, and a
  // truncated line draws its ellipsized layout instead.
  void drawLines() {
    p_.save();
    p_.translate(origin_);
    if (para_.ellipsized_.empty()) {
      para_.layout_->draw(&p_, QPointF());
    } else {
      for (size_t i = 0; i < para_.lines_.size(); ++i) {
        const Paragraph::LineView v = para_.view(i);
        if (v.ellipsis) v.ellipsis->layout->draw(&p_, QPointF());
        else v.line.draw(&p_, QPointF());
      }
    }
    p_.restore();
  }

  // Covers the piece's extent across the whole line box, not just the glyph ink.
  void fillPiece(const Piece& piece, const QColor& color) {
    const LineMetrics& m = para_.lines_[piece.line];
    p_.fillRect(QRectF(piece.x1, m.top, piece.x2 - piece.x1, m.height).translated(origin_), color);
  }

  void drawGlyphs(QPainter& p, const Piece& piece, QPointF at) {
    for (const QGlyphRun& g : piece.glyphs) drawGlyphRun(p, at, g);
  }

  // A shadow draws the piece's glyphs again, offset by the shadow's offset. With no blur they are
  // drawn directly in the shadow colour. Otherwise they go into a layer over the line box with a
  // margin of blurExtent + 2 so the blur's tail is not cut off. Sigma is scaled to device pixels:
  // 3 at ratio 2 blurs over 6 image pixels. The ratio is set again on the blurred image so it
  // keeps its logical size when composited.
  void paintShadow(const Piece& piece, const BoxShadow& s) {
    const QPointF at = origin_ + QPointF(s.offset.dx, s.offset.dy);
    const double sigma = s.blurSigma();
    if (sigma <= 0) {
      p_.setPen(s.color.toQColor());
      drawGlyphs(p_, piece, at);
      return;
    }
    const LineMetrics& m = para_.lines_[piece.line];
    const QRectF bounds = QRectF(piece.x1, m.top, piece.x2 - piece.x1, m.height).translated(at);
    OffscreenLayer layer(p_, bounds, blurExtent(sigma) + 2);
    if (layer.isEmpty()) return;
    QPainter& lp = layer.painter();
    lp.setPen(s.color.toQColor());
    drawGlyphs(lp, piece, at);
    const double ratio = double(layer.image().devicePixelRatio());
    layer.image() = gaussianBlur(layer.image(), sigma * ratio, sigma * ratio);
    layer.image().setDevicePixelRatio(ratio);
    layer.composite(BlendMode::srcOver);
  }

  // Without a foreground paint the pen takes the resolved colour. With one, the brush is a solid
  // colour or a shader brush over the paragraph's whole box, so a gradient spans the paragraph
  // rather than restarting per piece. Stroke paints stroke the glyph outlines; fills use a
  // zero-width pen carrying the brush.
  void paintGlyphs(const Piece& piece) {
    const TextStyle& style = piece.run->style;
    if (!style.foreground) {
      p_.setPen(style.resolvedColor().toQColor());
      drawGlyphs(p_, piece, origin_);
      return;
    }
    const Paint& paint = *style.foreground;
    const QRectF bounds(origin_, QSizeF(para_.width_, para_.height_));
    const QBrush brush = paint.shader.isNull() ? QBrush(paint.color) : paint.shader.brushFor(p_, bounds);
    if (paint.style == PaintingStyle::stroke) {
      for (const QGlyphRun& g : piece.glyphs) p_.strokePath(glyphPath(g).translated(origin_), paint.pen(brush));
      return;
    }
    p_.setPen(QPen(brush, 0));
    drawGlyphs(p_, piece, origin_);
  }

  // Metrics come from the run's font. Thickness is the font's line width times
  // decorationThickness, at least 0.5, and the colour defaults to the text's. Underline sits at
  // least 1 below the baseline. Overline sits at the ascent, lowered half a thickness.
  // Line-through sits strikeOutPos above the baseline.
  void paintDecorations(const Piece& piece) {
    const TextStyle& style = piece.run->style;
    if (!style.decoration || style.decoration->isNone()) return;
    const QFontMetricsF fm(piece.run->font);
    const LineMetrics& m = para_.lines_[piece.line];
    const double thickness = std::max(0.5, fm.lineWidth() * style.decorationThickness.value_or(1.0));
    const QColor color = style.decorationColor.value_or(style.resolvedColor()).toQColor();
    const TextDecorationStyle kind = style.decorationStyle.value_or(TextDecorationStyle::solid);
    const double x1 = origin_.x() + piece.x1, x2 = origin_.x() + piece.x2;
    const double base = origin_.y() + m.baseline;
    if (style.decoration->contains(TextDecoration::underline()))
      drawDecorationLine(p_, x1, x2, base + std::max(1.0, fm.underlinePos()), thickness, kind, color);
    if (style.decoration->contains(TextDecoration::overline()))
      drawDecorationLine(p_, x1, x2, base - fm.ascent() + thickness / 2, thickness, kind, color);
    if (style.decoration->contains(TextDecoration::lineThrough()))
      drawDecorationLine(p_, x1, x2, base - fm.strikeOutPos(), thickness, kind, color);
  }

  const Paragraph& para_;
  QPainter& p_;
  QPointF origin_;
  // No run has a foreground paint: every glyph is drawn from glyph runs.
  bool plainGlyphs_;
};

// Fade applies only when lines were cut at maxLines or the longest line exceeds the width by more
// than half a pixel. The paragraph is then painted into a layer, and DestinationOut erases it,
// gradually across the fade and completely past the width. The fade is min(width / 2, 3 × line
// height): width 200 and line height 20 fade from x 140 to 200.
void Paragraph::paint(QPainter& painter, Offset offset, const ParagraphPaintExtras& extras) const {
  if (lines_.empty() || runs_.empty()) return;
  const bool fade = style_.overflow == TextOverflow::fade && (exceeded_ || longest_ > width_ + 0.5);
  if (!fade) {
    ParagraphPainter(*this, painter, offset).paint(extras);
    return;
  }
  // Fade the end of the last line (or of every overflowing line) to
  // transparent over a few ems.
  const QRectF bounds(offset.dx, offset.dy, std::max(width_, longest_), height_);
  OffscreenLayer layer(painter, bounds);
  if (layer.isEmpty()) return;
  ParagraphPainter(*this, layer.painter(), offset).paint(extras);
  QPainter& lp = layer.painter();
  lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const LineMetrics& m = lines_[i];
    const bool last = i + 1 == lines_.size();
    // Only the last line of a paragraph cut at maxLines, or a line wider than the paragraph, is
    // faded.
    if (!(exceeded_ && last) && m.width <= width_ + 0.5) continue;
    const double fadeWidth = std::min(width_ / 2, m.height * 3);
    const double x2 = offset.dx + width_, x1 = x2 - fadeWidth;
    QLinearGradient g(QPointF(x1, 0), QPointF(x2, 0));
    g.setColorAt(0, Qt::transparent);
    g.setColorAt(1, Qt::black);
    lp.fillRect(QRectF(x1, offset.dy + m.top, fadeWidth, m.height), g);
    lp.fillRect(QRectF(x2, offset.dy + m.top, longest_, m.height), Qt::black);
  }
  layer.composite(BlendMode::srcOver);
}

}  // namespace ui
