// The render object of an editable text: lays its text out on one line
// (scrolling sideways) or on many (scrolling down, one paragraph per hard
// line so that an edit shapes only its own line again), sized by min/max
// lines or the whole height when it expands; paints the selection, the
// caret (colour, width, height, radius, blink opacity) and keeps the caret
// in view after edits. Geometry answers are in this box's coordinates,
// scroll included. Next: ui/widgets/editing/editable_text.h.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/foundation/edge_insets.h"
#include "ui/rendering/render_box.h"
#include "ui/text/paragraph_stack.h"
#include "ui/text/text_selection.h"

#include <QColor>

namespace ui {

struct EditableCursorStyle {
  QColor color = QColor(0x33, 0x99, 0xFF);
  double width = 2;
  std::optional<double> height = {};  // the line's height when unset
  double radius = 0;
  friend bool operator==(const EditableCursorStyle&, const EditableCursorStyle&) = default;
};

struct EditableLayout {
  std::optional<int> minLines = {};
  std::optional<int> maxLines = 1;  // none: grows with its text
  bool expands = false;
  // -1 top, 0 centre, 1 bottom: where text shorter than the box sits.
  double textAlignVertical = -1;
  // Room kept around the caret when scrolling it into view.
  EdgeInsets scrollPadding = {};
  friend bool operator==(const EditableLayout&, const EditableLayout&) = default;
};

class RenderEditable final : public RenderBox {
 public:
  RenderEditable();
  ~RenderEditable() override;

  // What is shown (already obscured and with the composing range styled);
  // its plain text has the length of the value's text.
  void setText(TextSpan text);
  void setParagraphStyle(ParagraphStyle style);
  void setEditableLayout(const EditableLayout& layout);
  void setSelection(const TextSelection& selection);
  void setSelectionColor(QColor color);
  void setCursorStyle(const EditableCursorStyle& style);
  // The caret shows when focused with a collapsed selection; `opacity` blinks it.
  void setShowCursor(bool show);
  void setCursorOpacity(double opacity);
  // After the next layout, scroll so that the selection's extent is visible.
  void revealCaretOnNextLayout();

  bool isMultiline() const { return layout_.maxLines != 1; }
  double scrollOffset() const { return scroll_; }
  // Largest scroll offset along the scroll axis (after layout).
  double maxScrollExtent() const { return maxScroll_; }
  void setScrollOffset(double offset);
  const ParagraphStack& paragraph() const { return paragraph_; }
  // The height of one line of this text.
  double preferredLineHeight() const { return lineHeight_; }

  // ---- geometry in this box's coordinates (after layout)
  TextPosition positionForPoint(Offset local) const;
  Rect caretRect(TextPosition position) const;
  std::vector<TextBox> selectionBoxes(int start, int end) const;
  // Visual line around `offset` (Home/End), without its hard break.
  TextRange lineBoundary(int offset) const;
  // The offset `lines` visual lines down (negative: up) from `offset`, at
  // `x` (box coordinates); the text's start or end beyond the first or
  // last line.
  int offsetOnAdjacentLine(int offset, TextAffinity affinity, int lines, double x) const;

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
  // Text-space offset of the box origin: the scroll plus the vertical alignment.
  Offset paintOffset() const;
  void layoutParagraph(double maxWidth);
  double heightFor(double contentHeight) const;
  void revealCaret();
  void clampScroll();

  ParagraphStack paragraph_;
  int textLength_ = 0;
  EditableLayout layout_;
  TextSelection selection_;
  QColor selectionColor_ = QColor(0x33, 0x99, 0xFF, 0x66);
  EditableCursorStyle cursor_;
  bool showCursor_ = false;
  double cursorOpacity_ = 1;
  bool revealCaret_ = false;
  double scroll_ = 0;
  double maxScroll_ = 0;
  double lineHeight_ = 0;
  double alignShift_ = 0;
  ListenerId fontListener_ = 0;
};

}  // namespace ui
