// EditableTextState: what the text-editing intents, the clipboard, undo and
// the context menu do to the value.
#include "ui/widgets/editing/editable_text.h"

#include "ui/focus/focus_node.h"
#include "ui/widgets/editing/text_boundaries.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

namespace ui {

// Maps each intent type to what this field does with it. An entry may carry a predicate; the
// existing copy comment notes that a disabled entry leaves the key to others. Moves and select-all
// have no predicate, so they also work in read-only fields, while delete and paste share the
// `editable` check.
std::map<std::type_index, Action> EditableTextState::actions() {
  // This is a generic lambda, so one read-only test serves both the delete and the paste intents
  // once it is wrapped in each one's std::function type.
  auto editable = [this](const auto&) { return !widget().props.readOnly; };
  return {
      Actions::onIntent<MoveSelectionIntent>([this](const MoveSelectionIntent& i) { moveSelection(i); }),
      Actions::onIntent<MoveSelectionVerticallyIntent>(
          [this](const MoveSelectionVerticallyIntent& i) { moveSelectionVertically(i); }),
      Actions::onIntent<DeleteTextIntent>([this](const DeleteTextIntent& i) { deleteText(i); },
                                          std::function<bool(const DeleteTextIntent&)>(editable)),
      Actions::on<SelectAllTextIntent>([this] { selectAll(SelectionChangedCause::keyboard); }),
      Actions::onIntent<CopySelectionTextIntent>(
          [this](const CopySelectionTextIntent& i) { copySelection(i.cut); },
          [this](const CopySelectionTextIntent& i) {
            // Obscured text never reaches the clipboard; an empty selection
            // leaves the key to others.
            const EditableText::Props& p = widget().props;
            // Copy also works in a read-only field. Cut additionally needs a writable one, because
            // it removes the text.
            return !p.obscureText && !value().selection.isCollapsed() && !(i.cut && p.readOnly);
          }),
      Actions::onIntent<PasteTextIntent>([this](const PasteTextIntent&) { paste(); },
                                         std::function<bool(const PasteTextIntent&)>(editable)),
      Actions::onIntent<UndoTextIntent>([this](const UndoTextIntent&) { undo(); },
                                        [this](const UndoTextIntent&) {
                                          // Undo is disabled in read-only fields and when the
                                          // history has no step back, so the shortcut passes on
                                          // instead of being swallowed.
                                          return !widget().props.readOnly && history_.canUndo();
                                        }),
      Actions::onIntent<RedoTextIntent>([this](const RedoTextIntent&) { redo(); },
                                        [this](const RedoTextIntent&) {
                                          return !widget().props.readOnly && history_.canRedo();
                                        }),
  };
}

void EditableTextState::moveSelection(const MoveSelectionIntent& intent) {
  const TextEditingValue& v = value();
  // Clamping pulls any offset beyond the text's length back to the end, so the boundary lookups
  // below never index past the string.
  const TextSelection sel = v.selection.clampedTo(v.length());
  TextBoundary boundary = intent.boundary;
  // Word moves through obscured text would tell where its spaces are.
  if (widget().props.obscureText && boundary == TextBoundary::word) boundary = TextBoundary::line;
  // Any horizontal move ends a run of Up/Down moves, so the next vertical move measures its x
  // afresh from the caret.
  verticalX_.reset();
  // Left or Right without Shift on a non-empty selection collapses it to the edge in the direction
  // of the move instead of stepping. For example, with 2..6 selected, Right gives a caret at 6 and
  // Left gives one at 2.
  if (!intent.extend && !sel.isCollapsed() && boundary == TextBoundary::character) {
    setSelection(TextSelection::collapsed(intent.forward ? sel.end() : sel.start()), SelectionChangedCause::keyboard);
    return;
  }
  // Extending moves the free end (the extent). A plain move starts from the selection edge that
  // faces the move.
  const int from = intent.extend ? sel.extentOffset : (intent.forward ? sel.end() : sel.start());
  int target = textBoundaryFrom(v.text, from, boundary, intent.forward);
  TextAffinity affinity = TextAffinity::downstream;
  // With a render object, line moves use visual lines from layout, wrapped lines included. Without
  // one, they fall back to newline-delimited paragraphs in the text.
  if (boundary == TextBoundary::line) {
    if (const RenderEditable* r = renderEditable()) {
      const TextRange line = r->lineBoundary(from);
      target = intent.forward ? line.end : line.start;
      // The end of a wrapped line stays on that line.
      if (intent.forward) affinity = TextAffinity::upstream;
    } else {
      target = intent.forward ? paragraphEnd(v.text, from) : paragraphStart(v.text, from);
    }
  }
  // Extending keeps the base fixed, so the selection may end up reversed, with its extent before
  // its base.
  const TextSelection next = intent.extend ? TextSelection{sel.baseOffset, target, affinity, false}
                                           : TextSelection::collapsed(target, affinity);
  setSelection(next, SelectionChangedCause::keyboard);
}

// Up, Down and page moves need layout to find the adjacent line, so nothing happens until the
// editable is rendered.
void EditableTextState::moveSelectionVertically(const MoveSelectionVerticallyIntent& intent) {
  const RenderEditable* r = renderEditable();
  if (!r) return;
  const TextEditingValue& v = value();
  const TextSelection sel = v.selection.clampedTo(v.length());
  const TextPosition extent{sel.extentOffset, sel.affinity};
  // The caret keeps the x it had when the vertical moves began.
  const double x = verticalX_.value_or(r->caretRect(extent).left);
  // A page move covers as many whole lines as fit in the editable's height. For example, height
  // 100 with line height 18 gives floor(5.55) = 5 lines, and the result is never less than 1. A
  // zero line height keeps the single-line step.
  int lines = 1;
  if (intent.page && r->preferredLineHeight() > 0)
    lines = std::max(1, int(std::floor(r->size().height / r->preferredLineHeight())));
  int target = r->offsetOnAdjacentLine(sel.extentOffset, sel.affinity, intent.forward ? lines : -lines, x);
  // The offset from layout is snapped so the caret never rests inside a grapheme such as a
  // combining sequence.
  target = snapToGraphemeBoundary(v.text, target);
  const TextSelection next = intent.extend ? TextSelection{sel.baseOffset, target} : TextSelection::collapsed(target);
  setSelection(next, SelectionChangedCause::keyboard);
  // The x is saved after the move, so further Up/Down presses aim at the same column even across
  // shorter lines.
  verticalX_ = x;
}

// Deletes the selection when it is non-empty. For a collapsed caret, it deletes the span from the
// caret to the next boundary in the intent's direction.
void EditableTextState::deleteText(const DeleteTextIntent& intent) {
  if (widget().props.readOnly) return;
  TextEditingValue v = value();
  const TextSelection sel = v.selection.clampedTo(v.length());
  int start = sel.start(), end = sel.end();
  TextEditKind kind = TextEditKind::other;
  if (sel.isCollapsed()) {
    TextBoundary boundary = intent.boundary;
    if (widget().props.obscureText && boundary == TextBoundary::word) boundary = TextBoundary::line;
    int target = textBoundaryFrom(v.text, sel.extentOffset, boundary, intent.forward);
    if (boundary == TextBoundary::line) {
      if (const RenderEditable* r = renderEditable()) {
        const TextRange line = r->lineBoundary(sel.extentOffset);
        target = intent.forward ? line.end : line.start;
      }
    }
    // min and max put the span in order. For example, a caret at 5 with a backward word boundary
    // at 2 removes 2..5 and leaves the caret at 2.
    start = std::min(sel.extentOffset, target);
    end = std::max(sel.extentOffset, target);
    // Only single-character deletes are tagged as deleting for the undo history. Word and line
    // deletes, like deleting a selection, count as other.
    if (boundary == TextBoundary::character) kind = TextEditKind::deleting;
  }
  // At the start or end of the text the span is empty, so nothing is committed and no callbacks
  // run.
  if (start == end) return;
  v.text.remove(start, end - start);
  v.selection = TextSelection::collapsed(start);
  // The old composing range no longer matches the shortened text, so it is dropped.
  v.composing = {};
  commitValue(std::move(v), kind, SelectionChangedCause::keyboard);
}

void EditableTextState::copySelection(bool cut) {
  const EditableText::Props& p = widget().props;
  // This repeats the intent's check because the context menu calls this method directly.
  if (p.obscureText) return;
  const QString selected = value().selectedText();
  if (selected.isEmpty()) return;
  QGuiApplication::clipboard()->setText(selected);
  // A read-only field copies but never removes.
  if (!cut || p.readOnly) return;
  TextEditingValue v = value();
  const TextSelection sel = v.selection.clampedTo(v.length());
  v.text.remove(sel.start(), sel.end() - sel.start());
  v.selection = TextSelection::collapsed(sel.start());
  commitValue(std::move(v), TextEditKind::other, SelectionChangedCause::toolbar);
}

// Pasting goes through insertText, so formatters and maxLength apply exactly as for typing.
void EditableTextState::paste() {
  if (widget().props.readOnly) return;
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isEmpty()) return;
  insertText(text, TextEditKind::other);
}

// History values are restored as they stand (Formatting::skip) rather than being passed through
// the formatters again.
void EditableTextState::undo() {
  if (widget().props.readOnly) return;
  if (auto v = history_.undo()) commitValue(std::move(*v), TextEditKind::other, SelectionChangedCause::keyboard,
                                            Formatting::skip);
}

void EditableTextState::redo() {
  if (widget().props.readOnly) return;
  if (auto v = history_.redo()) commitValue(std::move(*v), TextEditKind::other, SelectionChangedCause::keyboard,
                                            Formatting::skip);
}

// Builds the menu from the current state. Cut needs a visible, writable selection, copy a visible
// one, and paste a writable field. Select-all appears only when there is text that is not already
// wholly selected: a length of 5 with 0..5 selected hides it.
std::vector<ContextMenuButtonItem> EditableTextState::contextMenuItems() {
  const EditableText::Props& p = widget().props;
  const TextEditingValue& v = value();
  const bool hasSelection = !v.selection.clampedTo(v.length()).isCollapsed();
  std::vector<ContextMenuButtonItem> items;
  // Each item closes the menu after doing its part.
  auto item = [this](ContextMenuButtonType type, std::function<void()> fn) {
    // Each action runs first and then closes the menu. The callback is moved into the closure that
    // the item keeps.
    return ContextMenuButtonItem{type, [this, fn = std::move(fn)] {
                                   fn();
                                   hideContextMenu();
                                 }};
  };
  if (hasSelection && !p.obscureText && !p.readOnly)
    items.push_back(item(ContextMenuButtonType::cut, [this] { copySelection(true); }));
  if (hasSelection && !p.obscureText)
    items.push_back(item(ContextMenuButtonType::copy, [this] { copySelection(false); }));
  if (!p.readOnly) items.push_back(item(ContextMenuButtonType::paste, [this] { paste(); }));
  if (v.length() > 0 && v.selection.clampedTo(v.length()).range() != TextRange{0, v.length()})
    items.push_back(item(ContextMenuButtonType::selectAll, [this] { selectAll(SelectionChangedCause::toolbar); }));
  return items;
}

void EditableTextState::showContextMenu(Offset globalPosition) {
  menuAnchor_ = globalPosition;
  // The anchor is stored even when no items exist. In that case no menu opens.
  if (contextMenuItems().empty()) return;
  menu_.hide();  // rebuilds at the new anchor
  menu_.show();
}

void EditableTextState::hideContextMenu() { menu_.hide(); }

}  // namespace ui
