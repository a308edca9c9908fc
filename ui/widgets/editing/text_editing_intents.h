// The intents text editing is driven by: caret moves and selection
// extension by character, word, line, paragraph or document, deletes,
// select all, clipboard and undo. Key bindings: default_text_editing_shortcuts.h;
// the editable widgets bind actions to them.
#pragma once

#include "ui/widgets/editing/text_boundaries.h"
#include "ui/widgets/input/actions.h"

namespace ui {

// Moves the caret (or, with `extend`, the selection's extent) to the next
// boundary forwards or backwards. Without `extend`, a non-empty selection
// collapses to its edge on that side first when moving by character.
class MoveSelectionIntent final : public Intent {
 public:
  MoveSelectionIntent(TextBoundary boundary, bool forward, bool extend)
      : boundary(boundary), forward(forward), extend(extend) {}
  const TextBoundary boundary;
  const bool forward;
  const bool extend;
};

// Up and Down: to the line above or below, keeping the caret's x.
class MoveSelectionVerticallyIntent final : public Intent {
 public:
  MoveSelectionVerticallyIntent(bool forward, bool extend, bool page = false)
      : forward(forward), extend(extend), page(page) {}
  const bool forward;
  const bool extend;
  // By a field's height instead of one line (Page Up / Page Down).
  const bool page;
};

// Deletes the selection, or when collapsed, from the caret to the boundary.
class DeleteTextIntent final : public Intent {
 public:
  DeleteTextIntent(TextBoundary boundary, bool forward) : boundary(boundary), forward(forward) {}
  const TextBoundary boundary;
  const bool forward;
};

class SelectAllTextIntent final : public Intent {};
// Copies the selection; with `cut`, removes it too.
class CopySelectionTextIntent final : public Intent {
 public:
  explicit CopySelectionTextIntent(bool cut) : cut(cut) {}
  const bool cut;
};
class PasteTextIntent final : public Intent {};
class UndoTextIntent final : public Intent {};
class RedoTextIntent final : public Intent {};

}  // namespace ui
