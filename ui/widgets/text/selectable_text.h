// SelectableText: a Text whose characters the user selects with the pointer
// (tap places a caret, double tap selects a word, drag extends), optionally
// with a caret; the selection can be copied to the clipboard. Reports each
// change with its cause. Next: ui/text/text_selection.h, rich_text.h.
#pragma once

#include "ui/focus/forward.h"
#include "ui/framework/state.h"
#include "ui/rendering/forward.h"
#include "ui/text/text_selection.h"
#include "ui/widgets/text/text.h"

#include <QColor>

#include <functional>

namespace ui {

class SelectableText final : public StatefulWidget {
 public:
  struct Props {
    std::string data = {};
    std::vector<TextSpan> spans = {};
    TextStyle style = {};
    std::optional<TextAlign> textAlign = {};
    std::optional<TextDirection> textDirection = {};
    std::optional<int> maxLines = {};
    std::optional<double> textScaleFactor = {};
    bool showCursor = false;
    double cursorWidth = 2.0;
    std::optional<double> cursorHeight = {};
    std::optional<QColor> cursorColor = {};
    QColor selectionColor = QColor(0x33, 0x99, 0xFF, 0x66);
    bool enableInteractiveSelection = true;
    std::function<void()> onTap = {};
    std::function<void(const TextSelection&, SelectionChangedCause)> onSelectionChanged = {};
    std::string semanticsLabel = {};
    Key key = {};
  };
  explicit SelectableText(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Keyboard: Ctrl+A selects all, Ctrl+C copies, once a tap gave it focus.
class SelectableTextState final : public State<SelectableText> {
 public:
  SelectableTextState();
  ~SelectableTextState() override;
  WidgetRef build(BuildContext& context) override;

  const TextSelection& selection() const { return selection_; }
  // The selected characters.
  QString selectedText() const;
  // Changes the selection (clamped to the text) and reports it.
  void setSelection(TextSelection selection, SelectionChangedCause cause);
  void selectAll(SelectionChangedCause cause = SelectionChangedCause::toolbar);
  // Puts the selected text on the clipboard; false when nothing is selected.
  bool copySelection() const;

  // Pointer handling, in the text's local coordinates.
  void tapDownAt(Offset local);
  void doubleTapAt(Offset local);
  void dragStartAt(Offset local);
  void dragUpdateAt(Offset local);

 private:
  RenderParagraph* paragraph() const;
  TextSelection selection_;
  Offset lastTapDown_;
  std::unique_ptr<FocusNode> focus_;
};

}  // namespace ui
