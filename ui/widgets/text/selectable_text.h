// SelectableText: a Text whose characters the user selects with the pointer
// (tap places a caret, Shift+tap extends, double tap selects a word, drag
// extends) or the keyboard (the text-editing moves with Shift, select all),
// optionally with a caret; the selection is copied with the keys or from the
// right-click menu. Reports each change with its cause.
// Next: ui/text/text_selection.h, rich_text.h, ui/widgets/editing/.
#pragma once

#include "ui/focus/forward.h"
#include "ui/framework/state.h"
#include "ui/rendering/forward.h"
#include "ui/text/text_selection.h"
#include "ui/widgets/editing/text_context_menu.h"
#include "ui/widgets/editing/text_editing_intents.h"
#include "ui/widgets/navigation/overlay_portal.h"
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
    // The right-click menu (copy, select all); defaultTextContextMenu when unset.
    TextContextMenuBuilder contextMenuBuilder = {};
    std::string semanticsLabel = {};
    Key key = {};
  };
  explicit SelectableText(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Keyboard (once a tap gave it focus): the text-editing moves and their
// Shift forms, Ctrl+A, Ctrl+C and Ctrl+Insert.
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
  void moveSelection(const MoveSelectionIntent& intent);
  void moveSelectionVertically(const MoveSelectionVerticallyIntent& intent);
  void showContextMenu(Offset globalPosition);
  bool isContextMenuShowing() const { return menu_.isShowing(); }

 private:
  RenderParagraph* paragraph() const;
  std::vector<ContextMenuButtonItem> contextMenuItems();
  TextSelection selection_;
  OverlayPortalController menu_;
  Offset menuAnchor_;
  Offset lastTapDown_;
  std::unique_ptr<FocusNode> focus_;
};

}  // namespace ui
