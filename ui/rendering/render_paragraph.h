// The render object of a paragraph of styled spans (Text, RichText,
// SelectableText): sizes itself from the paragraph's layout, clips or fades
// overflow, paints a selection highlight and a caret, and finds the span
// under a point. Relayouts when fonts are registered. Next: ui/text/paragraph.h.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/gestures/forward.h"
#include "ui/input/hit_test_target.h"
#include "ui/input/mouse_tracker.h"
#include "ui/rendering/render_box.h"
#include "ui/semantics/semantics_annotator.h"
#include "ui/text/paragraph.h"

#include <QColor>

namespace ui {

struct TextSelectionPaint {
  TextRange selection = {};
  QColor selectionColor = QColor(0x33, 0x99, 0xFF, 0x66);
  bool showCursor = false;
  double cursorWidth = 2;
  std::optional<double> cursorHeight = {};
  QColor cursorColor = QColor(0x33, 0x99, 0xFF);
  friend bool operator==(const TextSelectionPaint&, const TextSelectionPaint&) = default;
};

// Spans with hooks hear taps (through a tap recogniser, so they compete with
// enclosing gestures) and pointer enter/exit as the mouse crosses them.
class RenderParagraph final : public RenderBox,
                              public HitTestTarget,
                              public MouseTrackerAnnotation,
                              public SemanticsAnnotator {
 public:
  RenderParagraph(TextSpan text, ParagraphStyle style);
  ~RenderParagraph() override;

  // Replace the content; each marks only what the change needs.
  void setText(TextSpan text);
  void setParagraphStyle(const ParagraphStyle& style);
  void setSelectionPaint(const TextSelectionPaint& selection);
  const TextSelectionPaint& selectionPaint() const { return selection_ ? *selection_ : kNoSelection; }
  // The part of this text an enclosing selection area selected (kept apart
  // from the widget's own selection, which rebuilds replace); painted when
  // the widget has none of its own.
  void setAreaSelection(TextRange range, QColor color);
  TextRange areaSelection() const { return areaSelection_; }

  const Paragraph& paragraph() const { return paragraph_; }
  const TextSpan& text() const { return paragraph_.text(); }
  QString plainText() const { return paragraph_.plainText(); }

  // Geometry in this box's coordinates (after layout).
  TextPosition positionForOffset(Offset local) const { return paragraph_.positionForOffset(local); }
  std::vector<TextBox> boxesForRange(int start, int end) const { return paragraph_.boxesForRange(start, end); }
  const TextSpan* spanAt(Offset local) const { return paragraph_.spanAt(local); }
  // Whether the text was cut (max lines or too little room).
  bool didOverflow() const { return overflowed_; }

  // Its text (or the spans' semantics labels) as a label.
  void describeSemanticsConfiguration(SemanticsConfiguration& config) const override;

  // Where span taps join the gesture arena (none: spans are inert).
  void setGestureBinding(GestureBinding* binding);
  // The span the mouse is over (null when none or not tracked).
  const TextSpan* hoveredSpan() const { return hovered_; }

  void handleEvent(const PointerEvent& event, const HitTestEntry& entry) override;
  void onMouseEnter(const PointerEvent& event) override { (void)event; }
  void onMouseExit(const PointerEvent& event) override;
  MouseCursor mouseCursor() const override;
  bool validForMouseTracker() const override { return attached() && interactive_; }

  void attach(PipelineOwner& owner) override;
  void detach() override;
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;
  double computeMinIntrinsicHeight(double width) override;
  double computeMaxIntrinsicHeight(double width) override;
  std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) override;
  bool hitTestSelf(Offset) override { return true; }

 private:
  double heightFor(double width);
  void apply(StyleChange change);
  void hover(const TextSpan* span);
  void textReplaced();

  Paragraph paragraph_;
  // Only selectable text paints a selection of its own: other paragraphs
  // hold none.
  static inline const TextSelectionPaint kNoSelection{};
  std::unique_ptr<TextSelectionPaint> selection_;
  TextRange areaSelection_;
  QColor areaSelectionColor_;
  ListenerId fontListener_ = 0;
  bool overflowed_ = false;
  bool interactive_ = false;  // some span has a hook
  GestureBinding* binding_ = nullptr;
  std::unique_ptr<TapGestureRecognizer> tap_;
  const TextSpan* hovered_ = nullptr;
};

}  // namespace ui
