/*
 * Connects a Paragraph to the render tree. Setters hand changes to the paragraph and turn the
 * StyleChange it reports into a relayout or repaint. Layout sizes the box to the laid-out text and
 * records overflow, and paint draws the text, clipped when needed, with the widget's own selection
 * or else an enclosing area selection, plus a caret. When a span carries a hook, hover events
 * track the span under the pointer for enter, exit and the cursor, and a down on a span with onTap
 * starts a tap recogniser on the gesture binding.
 */
#include "ui/rendering/render_paragraph.h"

#include "ui/gestures/gesture_binding.h"
#include "ui/gestures/tap.h"
#include "ui/rendering/painting_context.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/semantics/semantics_configuration.h"
#include "ui/semantics/text_span_semantics.h"
#include "ui/text/font_registry.h"

#include <QPainter>

#include <cmath>

namespace ui {

namespace {
// Depth-first; true as soon as any span is interactive, and a paragraph with none ignores pointer
// events and is not valid for the mouse tracker.
bool anyHooks(const TextSpan& span) {
  if (span.isInteractive()) return true;
  for (const TextSpan& c : span.children)
    if (anyHooks(c)) return true;
  return false;
}
}  // namespace

RenderParagraph::RenderParagraph(TextSpan text, ParagraphStyle style) {
  paragraph_.setStyle(style);
  paragraph_.setText(std::move(text));
  textReplaced();
}

RenderParagraph::~RenderParagraph() {
  // Needed when the object dies while still attached, since only detach clears the listener.
  if (fontListener_) FontRegistry::instance().changes().removeListener(fontListener_);
}

void RenderParagraph::apply(StyleChange change) {
  // Any other StyleChange value marks nothing.
  if (change == StyleChange::layout) markNeedsLayout();
  else if (change == StyleChange::paint) markNeedsPaint();
}

void RenderParagraph::setText(TextSpan text) {
  // Semantics labels are not part of the layout comparison: compare what
  // the tree would read, and only while someone reads it.
  std::optional<SemanticsData> before;
  // The old description is built only while a semantics owner exists; without one no comparison is
  // made and no semantics update is marked.
  if (owner() && owner()->semanticsOwner()) describeTextSpan(paragraph_.text(), before.emplace());
  apply(paragraph_.setText(std::move(text)));
  textReplaced();
  if (before) {
    SemanticsData after;
    describeTextSpan(paragraph_.text(), after);
    if (!after.sameDescription(*before)) markNeedsSemanticsUpdate(*this);
  }
}

void RenderParagraph::describeSemanticsConfiguration(SemanticsConfiguration& config) const {
  describeTextSpan(paragraph_.text(), config.data);
}

void RenderParagraph::textReplaced() {
  // The old spans are gone; the next hover finds the new one under the mouse.
  hovered_ = nullptr;
  interactive_ = anyHooks(paragraph_.text());
}

void RenderParagraph::setGestureBinding(GestureBinding* binding) {
  if (binding == binding_) return;
  // A recogniser made for the old binding is dropped; the next down on a tappable span creates one
  // on the new binding.
  tap_.reset();
  binding_ = binding;
}

void RenderParagraph::handleEvent(const PointerEvent& event, const HitTestEntry&) {
  if (!interactive_) return;
  if (event.type == PointerEventType::hover) {
    // Taken before hover() changes hovered_, to tell whether the cursor already chosen (click or
    // defer) is now stale.
    const bool clickable = hovered_ && hovered_->onTap;
    hover(paragraph_.spanAt(event.localPosition));
    // The tracker asked for our cursor before this event reached us.
    if (binding_ && clickable != (hovered_ && hovered_->onTap)) binding_->mouseTracker().updateAllDevices();
    return;
  }
  if (event.type != PointerEventType::down || !binding_) return;
  const TextSpan* span = paragraph_.spanAt(event.localPosition);
  if (!span || !span->onTap) return;
  // Created on the first tap and reused afterwards while the binding stays the same.
  if (!tap_) tap_ = std::make_unique<TapGestureRecognizer>(*binding_);
  // The hook is copied: the text may be replaced before the tap completes.
  tap_->onTap = span->onTap;
  tap_->addPointer(event);
}

void RenderParagraph::hover(const TextSpan* span) {
  if (span == hovered_) return;
  const TextSpan* old = hovered_;
  hovered_ = span;
  // The old span's exit runs before the new span's enter.
  if (old && old->onExit) old->onExit();
  if (span && span->onEnter) span->onEnter();
}

void RenderParagraph::onMouseExit(const PointerEvent&) { hover(nullptr); }

MouseCursor RenderParagraph::mouseCursor() const {
  return hovered_ && hovered_->onTap ? MouseCursor(SystemMouseCursor::click) : MouseCursor::defer();
}

void RenderParagraph::setParagraphStyle(const ParagraphStyle& style) { apply(paragraph_.setStyle(style)); }

void RenderParagraph::setSelectionPaint(const TextSelectionPaint& selection) {
  if (selection == selectionPaint()) return;
  // Equal to the default is stored as null, and selectionPaint() maps null back to kNoSelection.
  selection_ = selection == kNoSelection ? nullptr : std::make_unique<TextSelectionPaint>(selection);
  markNeedsPaint();
}

void RenderParagraph::setAreaSelection(TextRange range, QColor color) {
  // Every collapsed range becomes the default range, so such ranges compare equal.
  if (range.isCollapsed()) range = {};
  // While the range is invalid, a colour change alone does not repaint.
  if (range == areaSelection_ && (!range.isValid() || color == areaSelectionColor_)) return;
  areaSelection_ = range;
  areaSelectionColor_ = color;
  markNeedsPaint();
}

void RenderParagraph::attach(PipelineOwner& owner) {
  RenderBox::attach(owner);
  // A font that arrives later may change every glyph.
  fontListener_ = FontRegistry::instance().changes().addListener([this] {
    paragraph_.invalidate();
    markNeedsLayout();
  });
}

void RenderParagraph::detach() {
  FontRegistry::instance().changes().removeListener(fontListener_);
  fontListener_ = 0;
  RenderBox::detach();
}

void RenderParagraph::performLayout() {
  const BoxConstraints& c = constraints();
  paragraph_.layout(c.minWidth, c.maxWidth);
  const Size wanted{paragraph_.width(), paragraph_.height()};
  setSize(c.constrain(wanted));
  // Half a pixel of slack keeps small measuring differences from counting as overflow: a longest
  // line of 100.3 in a 100-wide box is not overflow, 100.6 is.
  overflowed_ = paragraph_.didExceedMaxLines() || wanted.height > size().height + 0.5 ||
                paragraph_.longestLine() > size().width + 0.5;
}

double RenderParagraph::computeMinIntrinsicWidth(double) { return paragraph_.minIntrinsicWidth(); }
double RenderParagraph::computeMaxIntrinsicWidth(double) { return paragraph_.maxIntrinsicWidth(); }

double RenderParagraph::heightFor(double width) {
  // Measured on the paragraph itself, then put back for the real layout.
  paragraph_.layout(0, width);
  const double h = paragraph_.height();
  // Restored only once the box has a size; before that, the first performLayout lays the paragraph
  // out anyway.
  if (hasSize()) paragraph_.layout(constraints().minWidth, constraints().maxWidth);
  return h;
}

// Min and max agree: text at a given width has one height.
double RenderParagraph::computeMinIntrinsicHeight(double width) { return heightFor(width); }
double RenderParagraph::computeMaxIntrinsicHeight(double width) { return heightFor(width); }

std::optional<double> RenderParagraph::computeDistanceToActualBaseline(TextBaseline baseline) {
  return baseline == TextBaseline::alphabetic ? paragraph_.alphabeticBaseline() : paragraph_.ideographicBaseline();
}

void RenderParagraph::paint(PaintingContext& context, Offset offset) {
  QPainter& p = context.canvas();
  // Clipped only when the text really overflowed and its style does not ask for visible overflow.
  const bool clip = overflowed_ && paragraph_.style().overflow != TextOverflow::visible;
  p.save();
  if (clip) p.setClipRect(Rect::fromOffsetSize(offset, size()).toQRectF(), Qt::IntersectClip);
  const TextSelectionPaint& selection = selectionPaint();
  // A non-empty selection of the widget's own wins; otherwise a valid area selection is painted in
  // its place.
  const bool own = selection.selection.isValid() && !selection.selection.isCollapsed();
  if (own || !areaSelection_.isValid())
    paragraph_.paint(p, offset, {.selection = selection.selection, .selectionColor = selection.selectionColor});
  else
    paragraph_.paint(p, offset, {.selection = areaSelection_, .selectionColor = areaSelectionColor_});
  if (selection.showCursor && selection.selection.isValid()) {
    Rect caret = paragraph_.caretRect({selection.selection.end}, selection.cursorWidth);
    // A fixed cursor height is centred in the caret rect: a 20-high caret at top 4 with height 14
    // starts at 4 + (20 - 14) / 2 = 7.
    if (selection.cursorHeight)
      caret = Rect::fromLTWH(caret.left, caret.top + (caret.height() - *selection.cursorHeight) / 2, caret.width(),
                             *selection.cursorHeight);
    // The caret rect is in paragraph coordinates, hence the shift by offset; it is drawn before
    // restore, so any overflow clip still applies.
    p.fillRect(caret.toQRectF().translated(offset.dx, offset.dy), selection.cursorColor);
  }
  p.restore();
}

}  // namespace ui
