/*
 * Measures and paints one word-wrapped run of text in a single style using Qt font metrics and
 * QPainter. font() builds the one QFont that measuring and painting share, so the measured and
 * drawn text agree. Layout measures at the incoming maximum width and constrains the result.
 */
#include "ui/rendering/render_simple_text.h"

#include "ui/rendering/painting_context.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace ui {

RenderSimpleText::RenderSimpleText(std::string text, SimpleTextStyle style)
    : text_(QString::fromStdString(text)), style_(std::move(style)) {}

void RenderSimpleText::setText(std::string text, SimpleTextStyle style) {
  const QString t = QString::fromStdString(text);
  if (t == text_ && style == style_) return;
  // If only colour or other paint-only fields change, the text is repainted without layout. A
  // change to the text, size, weight or family relays it out.
  const bool sameLayout = t == text_ && style.fontSize == style_.fontSize && style.fontWeight == style_.fontWeight &&
                          style.fontFamily == style_.fontFamily;
  text_ = t;
  style_ = std::move(style);
  if (sameLayout) markNeedsPaint();
  else markNeedsLayout();
}

QFont RenderSimpleText::font() const {
  // An empty family falls back to "Roboto".
  QFont f(style_.fontFamily.empty() ? QStringLiteral("Roboto") : QString::fromStdString(style_.fontFamily));
  // The pixel size is rounded and kept at least 1, so a size of 0.4 becomes 1.
  f.setPixelSize(std::max(1, int(std::lround(style_.fontSize))));
  // The weight is clamped into 100..900, so 950 is treated as 900.
  f.setWeight(QFont::Weight(std::clamp(style_.fontWeight, 100, 900)));
  return f;
}

Size RenderSimpleText::measure(double maxWidth) const {
  const QFontMetricsF fm(font());
  // An unbounded width becomes a large finite limit, and widths below 1 become 1.
  const double limit = std::isfinite(maxWidth) ? std::max(1.0, maxWidth) : 1e7;
  const QRectF r = fm.boundingRect(QRectF(0, 0, limit, 1e7), Qt::TextWordWrap, text_);
  // Both sides are rounded up. The height is at least one line, so empty text still takes one
  // line's height.
  return {std::ceil(r.width()), std::ceil(std::max(r.height(), fm.height()))};
}

void RenderSimpleText::performLayout() {
  const Size s = measure(constraints().maxWidth);
  setSize(constraints().constrain(s));
}

double RenderSimpleText::computeMinIntrinsicWidth(double) {
  const QFontMetricsF fm(font());
  double widest = 0;
  // The minimum width is the widest space-separated word, the narrowest width that breaks no word.
  for (const QString& word : text_.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, fm.horizontalAdvance(word));
  return std::ceil(widest);
}

// Measuring at unlimited width keeps each line unwrapped.
double RenderSimpleText::computeMaxIntrinsicWidth(double) { return measure(kInfinity).width; }
double RenderSimpleText::computeMinIntrinsicHeight(double width) { return measure(width).height; }
double RenderSimpleText::computeMaxIntrinsicHeight(double width) { return measure(width).height; }

std::optional<double> RenderSimpleText::computeDistanceToActualBaseline(TextBaseline) {
  // Every baseline kind reports the font's ascent, which is the first line's baseline because text
  // is drawn from the top.
  return QFontMetricsF(font()).ascent();
}

void RenderSimpleText::paint(PaintingContext& context, Offset offset) {
  if (text_.isEmpty()) return;
  QPainter& p = context.canvas();
  p.save();
  p.setFont(font());
  p.setPen(style_.color.toQColor());
  // Uses the same word-wrap flag as measure, so lines break where they were measured, aligned to
  // the top left of this box.
  p.drawText(Rect::fromOffsetSize(offset, size()).toQRectF(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
  p.restore();
}

}  // namespace ui
