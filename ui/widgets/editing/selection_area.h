// SelectionArea: makes the text of a whole subtree selectable as one
// document: a drag runs across paragraphs, a double or triple click picks
// a word or a paragraph, Shift+click extends, Ctrl+A selects everything and
// Ctrl+C (or the right-click menu) copies the selected plain text in the
// order of the tree (reading order for rows and columns), one line per
// paragraph. The texts paint their part through RenderParagraph's area
// selection. Next: ui/rendering/render_paragraph.h.
#pragma once

#include "ui/focus/forward.h"
#include "ui/framework/state.h"
#include "ui/widgets/editing/click_counter.h"
#include "ui/widgets/editing/text_context_menu.h"
#include "ui/widgets/navigation/overlay_portal.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

namespace ui {

class RenderParagraph;
struct PointerEvent;

// A place in a selection area's text: a paragraph (index in tree order)
// and an offset in it.
struct SelectionAreaPoint {
  int paragraph = -1;
  int offset = 0;
  friend bool operator==(const SelectionAreaPoint&, const SelectionAreaPoint&) = default;
  friend auto operator<=>(const SelectionAreaPoint&, const SelectionAreaPoint&) = default;
};

class SelectionArea final : public StatefulWidget {
 public:
  struct Props {
    WidgetRef child = {};
    QColor selectionColor = QColor(0x33, 0x99, 0xFF, 0x66);
    // The selected plain text after each change ("" once nothing is selected).
    std::function<void(const QString&)> onSelectionChanged = {};
    // Copy and select all; defaultTextContextMenu when unset.
    TextContextMenuBuilder contextMenuBuilder = {};
    Key key = {};
  };
  explicit SelectionArea(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class SelectionAreaState final : public State<SelectionArea> {
 public:
  SelectionAreaState();
  ~SelectionAreaState() override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  QString selectedText() const;
  void selectAll();
  void clearSelection();
  // Puts the selected text on the clipboard; false when nothing is selected.
  bool copySelection() const;
  void showContextMenu(Offset globalPosition);
  bool isContextMenuShowing() const { return menu_.isShowing(); }
  FocusNode& focusNode() const { return *focus_; }

 private:
  using Point = SelectionAreaPoint;
  std::vector<RenderParagraph*> paragraphs() const;
  Point locate(Offset global, const std::vector<RenderParagraph*>& all) const;
  // The word (two clicks) or paragraph (three) around `at`.
  std::pair<Point, Point> unitAt(Point at, int clicks, const std::vector<RenderParagraph*>& all) const;
  void select(Point anchor, Point extent);
  void pointerDown(const PointerEvent& event);
  void pointerMove(const PointerEvent& event);

  Point anchor_, extent_;
  std::pair<Point, Point> dragUnit_;
  ClickCounter clicks_;
  int dragPointer_ = -1;
  QString lastReported_;
  std::unique_ptr<FocusNode> focus_;
  OverlayPortalController menu_;
  Offset menuAnchor_;
};

}  // namespace ui
