/*
 * Implements the editable text box: text and style setters feed a ParagraphStack, performLayout
 * sizes the box from its lines and derives the scroll range and vertical alignment shift, and
 * paint draws the visible lines, selection and caret. Geometry queries convert between text and
 * box coordinates through paintOffset, so they depend on the last layout. A font-registry
 * listener, added on attach and removed on detach or destruction, reshapes the text when fonts
 * change. Every text offset is clamped to the cached plain-text length.
 */
#include "ui/rendering/render_editable.h"

#include "ui/rendering/painting_context.h"
#include "ui/text/font_registry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <limits>

namespace ui {

RenderEditable::RenderEditable() = default;

RenderEditable::~RenderEditable() {
  // detach resets the id to zero, so this only removes a listener still left from an attached box.
  if (fontListener_) FontRegistry::instance().changes().removeListener(fontListener_);
}

void RenderEditable::setText(TextSpan text) {
  const StyleChange change = paragraph_.setText(std::move(text));
  // Cached because every offset given to or returned from geometry queries is clamped to it.
  textLength_ = int(paragraph_.plainText().size());
  if (change == StyleChange::layout) markNeedsLayout();
  else if (change == StyleChange::paint) markNeedsPaint();
}

void RenderEditable::setParagraphStyle(ParagraphStyle style) {
  // Every line is laid out; the box shows as many as the layout allows.
  style.maxLines.reset();
  style.overflow = TextOverflow::visible;
  // A single-line field never wraps; it scrolls sideways instead.
  style.softWrap = isMultiline();
  const StyleChange change = paragraph_.setStyle(style);
  if (change == StyleChange::layout) markNeedsLayout();
  else if (change == StyleChange::paint) markNeedsPaint();
}

void RenderEditable::setEditableLayout(const EditableLayout& layout) {
  if (layout == layout_) return;
  // Must be computed before layout_ is replaced, because isMultiline reads layout_.
  const bool wrapChanged = (layout.maxLines != 1) != isMultiline();
  layout_ = layout;
  if (wrapChanged) {
    ParagraphStyle style = paragraph_.style();
    // Runs after layout_ is assigned so setParagraphStyle sees the new line mode and updates
    // softWrap.
    setParagraphStyle(style);
  }
  markNeedsLayout();
}

void RenderEditable::setSelection(const TextSelection& selection) {
  if (selection == selection_) return;
  selection_ = selection;
  markNeedsPaint();
}

void RenderEditable::setSelectionColor(QColor color) {
  if (color == selectionColor_) return;
  selectionColor_ = color;
  markNeedsPaint();
}

void RenderEditable::setCursorStyle(const EditableCursorStyle& style) {
  if (style == cursor_) return;
  cursor_ = style;
  markNeedsPaint();
}

void RenderEditable::setShowCursor(bool show) {
  if (show == showCursor_) return;
  showCursor_ = show;
  markNeedsPaint();
}

void RenderEditable::setCursorOpacity(double opacity) {
  if (opacity == cursorOpacity_) return;
  cursorOpacity_ = opacity;
  // While the caret is hidden, blinking opacity changes cost no repaint.
  if (showCursor_) markNeedsPaint();
}

void RenderEditable::revealCaretOnNextLayout() {
  revealCaret_ = true;
  // The flag is consumed at the end of the next performLayout, once the new size and scroll range
  // are known.
  markNeedsLayout();
}

void RenderEditable::setScrollOffset(double offset) {
  const double old = scroll_;
  scroll_ = offset;
  // Clamped to the range from the last layout, e.g. a maximum of 40 turns 100 into 40; repaint
  // only when the clamped value moved.
  clampScroll();
  if (scroll_ != old) markNeedsPaint();
}

void RenderEditable::attach(PipelineOwner& owner) {
  RenderBox::attach(owner);
  // The listener captures this, so it must be removed before the box goes away, as detach and the
  // destructor do.
  fontListener_ = FontRegistry::instance().changes().addListener([this] {
    paragraph_.invalidate();
    markNeedsLayout();
  });
}

void RenderEditable::detach() {
  FontRegistry::instance().changes().removeListener(fontListener_);
  fontListener_ = 0;
  RenderBox::detach();
}

void RenderEditable::layoutParagraph(double maxWidth) {
  // The caret may stand after the last glyph: keep room for it.
  const double wrap = isMultiline() && std::isfinite(maxWidth) ? std::max(0.0, maxWidth - cursor_.width)
                                                               : std::numeric_limits<double>::infinity();
  // Example: multiline with maxWidth 200 and a caret width of 2 wraps at 198; single-line or
  // unbounded width never wraps.
  paragraph_.layout(wrap);
  // One line's height drives single-line height and min/max line sizing; with no lines it is zero.
  lineHeight_ = paragraph_.lines().empty() ? 0 : paragraph_.lines().front().height;
}

double RenderEditable::heightFor(double contentHeight) const {
  // A single-line box is always one line tall, whatever its content height.
  if (!isMultiline()) return lineHeight_;
  double h = contentHeight;
  if (layout_.minLines) h = std::max(h, *layout_.minLines * lineHeight_);
  // Example with 20-pixel lines, minLines 2 and maxLines 5: content 30 becomes 40, content 150
  // becomes 100. Max is applied last, so it wins if it is smaller than min.
  if (layout_.maxLines) h = std::min(h, *layout_.maxLines * lineHeight_);
  return h;
}

void RenderEditable::performLayout() {
  const BoxConstraints& c = constraints();
  layoutParagraph(c.maxWidth);
  // The caret's width is added so a caret after the longest line still fits.
  const double contentWidth = paragraph_.longestLine() + cursor_.width;
  const double contentHeight = paragraph_.height();
  double height = heightFor(contentHeight);
  if (layout_.expands && std::isfinite(c.maxHeight)) height = c.maxHeight;
  // Bounded width fills it; unbounded width shrinks to the content.
  const double width = std::isfinite(c.maxWidth) ? c.maxWidth : contentWidth;
  setSize(c.constrain({width, height}));
  // 1. How far the text can scroll along its axis.
  maxScroll_ = isMultiline() ? std::max(0.0, contentHeight - size().height)
                             : std::max(0.0, contentWidth - size().width);
  // 2. Text shorter than the box sits where the vertical alignment says.
  const double spare = size().height - std::min(contentHeight, isMultiline() ? contentHeight : lineHeight_);
  // Example: a single-line box 50 high with 20-pixel lines leaves 30 spare; alignment -1 gives 0,
  // 0 gives 15, 1 gives 30.
  alignShift_ = spare > 0 ? spare * (layout_.textAlignVertical + 1) / 2 : 0;
  // 3. Keep the caret in view when an edit or a move asked for it.
  clampScroll();
  // Runs last because revealing the caret needs this layout's size and scroll range.
  if (revealCaret_) revealCaret();
}

void RenderEditable::clampScroll() { scroll_ = std::clamp(scroll_, 0.0, maxScroll_); }

void RenderEditable::revealCaret() {
  // Cleared first so an invalid selection does not keep the request pending for later layouts.
  revealCaret_ = false;
  if (!selection_.isValid()) return;
  // The caret in text coordinates.
  const Rect caret = paragraph_.caretRect({std::clamp(selection_.extentOffset, 0, textLength_), selection_.affinity},
                                          cursor_.width);
  const EdgeInsets& pad = layout_.scrollPadding;
  if (isMultiline()) {
    const double top = caret.top - pad.top, bottom = caret.bottom + pad.bottom;
    // Example: scroll 0, box 100 high, caret bottom at 130 with no padding scrolls to 30; a caret
    // above the view scrolls up to its padded top.
    if (top < scroll_) scroll_ = top;
    else if (bottom > scroll_ + size().height) scroll_ = bottom - size().height;
  } else {
    const double left = caret.left - pad.left, right = caret.right + pad.right;
    if (left < scroll_) scroll_ = left;
    else if (right > scroll_ + size().width) scroll_ = right - size().width;
  }
  // Padding can push the target past either end of the range, so the result is clamped again.
  clampScroll();
}

Offset RenderEditable::paintOffset() const {
  // The scroll moves text along its own axis (down for multiline, sideways for single-line);
  // alignShift_ always moves it down.
  return isMultiline() ? Offset{0, alignShift_ - scroll_} : Offset{-scroll_, alignShift_};
}

TextPosition RenderEditable::positionForPoint(Offset local) const {
  // Box coordinates become text coordinates by removing paintOffset before asking the paragraph.
  TextPosition p = paragraph_.positionForOffset(local - paintOffset());
  p.offset = std::clamp(p.offset, 0, textLength_);
  return p;
}

Rect RenderEditable::caretRect(TextPosition position) const {
  position.offset = std::clamp(position.offset, 0, textLength_);
  Rect r = paragraph_.caretRect(position, cursor_.width);
  // A fixed caret height is centred in the line, e.g. 14 inside a 20-pixel line moves the top down
  // by 3.
  if (cursor_.height) r = Rect::fromLTWH(r.left, r.top + (r.height() - *cursor_.height) / 2, r.width(), *cursor_.height);
  const Offset o = paintOffset();
  return Rect::fromLTWH(r.left + o.dx, r.top + o.dy, r.width(), r.height());
}

std::vector<TextBox> RenderEditable::selectionBoxes(int start, int end) const {
  // Only the end is clamped to the text length; the start is passed as given.
  std::vector<TextBox> boxes = paragraph_.boxesForRange(start, std::min(end, textLength_));
  const Offset o = paintOffset();
  for (TextBox& b : boxes) b.rect = Rect::fromLTWH(b.rect.left + o.dx, b.rect.top + o.dy, b.rect.width(), b.rect.height());
  return boxes;
}

TextRange RenderEditable::lineBoundary(int offset) const {
  for (const LineMetrics& m : paragraph_.lines()) {
    // An offset at the end of a soft-wrapped line belongs to that line, so End keeps the caret
    // there; at a hard break it belongs to the next line.
    if (offset >= m.start && (offset < m.end || (offset == m.end && !m.hardBreak))) {
      const int end = std::min(m.hardBreak ? m.end - 1 : m.end, textLength_);
      // A hard break is excluded, e.g. a line spanning 0 to 3 ending in a newline gives 0 to 2;
      // max keeps an empty line from giving an inverted range.
      return {m.start, std::max(m.start, end)};
    }
  }
  // An offset on no line yields an empty range at that offset.
  return {offset, offset};
}

int RenderEditable::offsetOnAdjacentLine(int offset, TextAffinity affinity, int lines, double x) const {
  // x arrives in box coordinates and is shifted into text coordinates first.
  const int found = paragraph_.offsetOnAdjacentLine({offset, affinity}, lines, x - paintOffset().dx);
  return std::clamp(found, 0, textLength_);
}

// The minimum width ignores the text: just room for the caret.
double RenderEditable::computeMinIntrinsicWidth(double) { return cursor_.width; }
double RenderEditable::computeMaxIntrinsicWidth(double) { return paragraph_.maxIntrinsicWidth() + cursor_.width; }

double RenderEditable::computeMinIntrinsicHeight(double width) {
  layoutParagraph(width);
  const double h = heightFor(paragraph_.height());
  // The paragraph keeps a single layout shared with paint and geometry queries, so after measuring
  // at another width it is laid out again at the current width if the box has already been laid
  // out.
  if (hasSize()) layoutParagraph(constraints().maxWidth);
  return h;
}
double RenderEditable::computeMaxIntrinsicHeight(double width) { return computeMinIntrinsicHeight(width); }

std::optional<double> RenderEditable::computeDistanceToActualBaseline(TextBaseline baseline) {
  const double base =
      baseline == TextBaseline::alphabetic ? paragraph_.alphabeticBaseline() : paragraph_.ideographicBaseline();
  // Adds the alignment shift and, for multiline, the vertical scroll, so the baseline is in box
  // coordinates.
  return base + paintOffset().dy;
}

void RenderEditable::paint(PaintingContext& context, Offset offset) {
  QPainter& p = context.canvas();
  p.save();
  // Clipped to the box so scrolled-out text and the caret never draw outside it.
  p.setClipRect(Rect::fromOffsetSize(offset, size()).toQRectF(), Qt::IntersectClip);
  const Offset origin = offset + paintOffset();
  const TextSelection s = selection_.clampedTo(textLength_);
  // Only the lines in the box are painted.
  const double top = -paintOffset().dy;
  paragraph_.paint(p, origin, {.selection = s.isValid() ? s.range() : TextRange{}, .selectionColor = selectionColor_},
                   top, top + size().height);
  // The caret is drawn only for a shown, valid, collapsed selection at nonzero opacity.
  if (showCursor_ && s.isValid() && s.isCollapsed() && cursorOpacity_ > 0) {
    const Rect caret = caretRect({s.extentOffset, s.affinity});
    QColor color = cursor_.color;
    color.setAlphaF(float(color.alphaF() * cursorOpacity_));
    // caretRect already includes paintOffset, so only the box's paint offset is added here.
    const QRectF r = caret.toQRectF().translated(offset.dx, offset.dy);
    if (cursor_.radius > 0) {
      QPainterPath path;
      path.addRoundedRect(r, cursor_.radius, cursor_.radius);
      p.fillPath(path, color);
    } else {
      p.fillRect(r, color);
    }
  }
  p.restore();
}

}  // namespace ui
