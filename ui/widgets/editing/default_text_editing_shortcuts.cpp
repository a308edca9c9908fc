/*
 * Builds the text editing shortcut tables from helpers that make one activator and one shared,
 * immutable intent per binding. commonBindings produces the list that every platform shares.
 * defaultTextEditingShortcuts keeps two copies of it in function-local statics, built on first
 * use, and adds Ctrl+Y redo only to the Windows copy. hostPlatform picks the platform at compile
 * time for callers that pass none.
 */
#include "ui/widgets/editing/default_text_editing_shortcuts.h"

#include "ui/widgets/editing/text_editing_intents.h"

#include <QtCore/qnamespace.h>

namespace ui {

namespace {

// Arguments are taken by value and passed into a const intent, so each binding holds its own
// immutable instance.
template <typename I, typename... A>
std::shared_ptr<const Intent> intent(A... args) {
  return std::make_shared<const I>(args...);
}

// Only Control and Shift can be set here. Letter keys are passed as their uppercase character,
// which Qt uses as the key code, so 'A' equals Qt::Key_A.
SingleActivator key(int qtKey, bool control = false, bool shift = false) {
  return {.trigger = LogicalKey{qtKey}, .control = control, .shift = shift};
}

std::vector<ShortcutBinding> commonBindings() {
  using B = TextBoundary;
  std::vector<ShortcutBinding> out;
  // Caret moves, each with Shift extending the selection.
  for (const bool shift : {false, true}) {
    out.push_back({key(Qt::Key_Left, false, shift), intent<MoveSelectionIntent>(B::character, false, shift)});
    out.push_back({key(Qt::Key_Right, false, shift), intent<MoveSelectionIntent>(B::character, true, shift)});
    out.push_back({key(Qt::Key_Left, true, shift), intent<MoveSelectionIntent>(B::word, false, shift)});
    out.push_back({key(Qt::Key_Right, true, shift), intent<MoveSelectionIntent>(B::word, true, shift)});
    out.push_back({key(Qt::Key_Home, false, shift), intent<MoveSelectionIntent>(B::line, false, shift)});
    out.push_back({key(Qt::Key_End, false, shift), intent<MoveSelectionIntent>(B::line, true, shift)});
    out.push_back({key(Qt::Key_Home, true, shift), intent<MoveSelectionIntent>(B::document, false, shift)});
    out.push_back({key(Qt::Key_End, true, shift), intent<MoveSelectionIntent>(B::document, true, shift)});
    out.push_back({key(Qt::Key_Up, false, shift), intent<MoveSelectionVerticallyIntent>(false, shift)});
    out.push_back({key(Qt::Key_Down, false, shift), intent<MoveSelectionVerticallyIntent>(true, shift)});
    // Control with Up or Down moves by paragraph instead of by line.
    out.push_back({key(Qt::Key_Up, true, shift), intent<MoveSelectionIntent>(B::paragraph, false, shift)});
    out.push_back({key(Qt::Key_Down, true, shift), intent<MoveSelectionIntent>(B::paragraph, true, shift)});
    out.push_back({key(Qt::Key_PageUp, false, shift), intent<MoveSelectionVerticallyIntent>(false, shift, true)});
    out.push_back({key(Qt::Key_PageDown, false, shift), intent<MoveSelectionVerticallyIntent>(true, shift, true)});
  }
  // Deletes. Shift+Backspace deletes like Backspace (typing with Shift held).
  out.push_back({key(Qt::Key_Backspace), intent<DeleteTextIntent>(B::character, false)});
  out.push_back({key(Qt::Key_Backspace, false, true), intent<DeleteTextIntent>(B::character, false)});
  out.push_back({key(Qt::Key_Delete), intent<DeleteTextIntent>(B::character, true)});
  // Control widens a delete to a word and Control+Shift widens it to the line, in the direction
  // the key deletes.
  out.push_back({key(Qt::Key_Backspace, true), intent<DeleteTextIntent>(B::word, false)});
  out.push_back({key(Qt::Key_Delete, true), intent<DeleteTextIntent>(B::word, true)});
  out.push_back({key(Qt::Key_Backspace, true, true), intent<DeleteTextIntent>(B::line, false)});
  out.push_back({key(Qt::Key_Delete, true, true), intent<DeleteTextIntent>(B::line, true)});
  // Selection and clipboard.
  out.push_back({key('A', true), intent<SelectAllTextIntent>()});
  out.push_back({key('C', true), intent<CopySelectionTextIntent>(false)});
  out.push_back({key('X', true), intent<CopySelectionTextIntent>(true)});
  out.push_back({key('V', true), intent<PasteTextIntent>()});
  // Control+Insert copies, Shift+Insert pastes and Shift+Delete cuts.
  out.push_back({key(Qt::Key_Insert, true), intent<CopySelectionTextIntent>(false)});
  out.push_back({key(Qt::Key_Insert, false, true), intent<PasteTextIntent>()});
  out.push_back({key(Qt::Key_Delete, false, true), intent<CopySelectionTextIntent>(true)});
  out.push_back({key(Qt::Key_Copy), intent<CopySelectionTextIntent>(false)});
  out.push_back({key(Qt::Key_Cut), intent<CopySelectionTextIntent>(true)});
  out.push_back({key(Qt::Key_Paste), intent<PasteTextIntent>()});
  // Undo and redo: Ctrl+Shift+Z everywhere, Ctrl+Y as well on Windows.
  out.push_back({key('Z', true), intent<UndoTextIntent>()});
  out.push_back({key('Z', true, true), intent<RedoTextIntent>()});
  return out;
}

}  // namespace

// Decided at compile time: any build other than Windows reports linux.
TargetPlatform hostPlatform() {
#ifdef _WIN32
  return TargetPlatform::windows;
#else
  return TargetPlatform::linux;
#endif
}

const std::vector<ShortcutBinding>& defaultTextEditingShortcuts(TargetPlatform platform) {
  // Built once on the first call (static local initialisation is thread-safe since C++11), so the
  // returned references stay valid for the rest of the program.
  static const std::vector<ShortcutBinding> others = commonBindings();
  static const std::vector<ShortcutBinding> windows = [] {
    auto out = commonBindings();
    out.push_back({key('Y', true), intent<RedoTextIntent>()});
    return out;
  }();
  return platform == TargetPlatform::windows ? windows : others;
}

}  // namespace ui
