// The focus tree of one view: the root scope, the primary focus, key
// dispatch (global handlers, then from the focused node up to the root),
// Tab / Shift+Tab traversal in reading order, and the highlight mode
// (keyboard after key presses, pointer after clicks and touches) that
// decides whether focus rings show.
// Next: ui/widgets/input/focus.h (the widgets that attach nodes).
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/focus/key_event.h"
#include "ui/input/pointer_event.h"

#include <QtCore/qnamespace.h>

#include <functional>
#include <map>

namespace ui {

enum class FocusHighlightMode { pointer, keyboard };
enum class TraversalDirection { next, previous };

class FocusManager : public ChangeNotifier {
 public:
  FocusManager();
  ~FocusManager() override;
  FocusManager(const FocusManager&) = delete;
  FocusManager& operator=(const FocusManager&) = delete;

  FocusScopeNode& rootScope() { return root_; }
  FocusNode* primaryFocus() const { return primary_; }
  HardwareKeyboard& keyboard() { return keyboard_; }
  FocusHighlightMode highlightMode() const { return highlightMode_; }
  // Listeners hear about highlight mode changes and primary focus changes.

  // Key dispatch. True when a handler handled the event.
  bool handleKeyEvent(const KeyEvent& event);
  // A pointer went down: highlights follow the pointer now.
  void handlePointerDown(PointerDeviceKind kind);
  // Handlers that see every key event before the focus tree (page-wide key
  // listeners); returning true stops the event.
  void addGlobalHandler(const void* owner, std::function<bool(const KeyEvent&)> handler);
  void removeGlobalHandler(const void* owner);

  // Moves focus to the next / previous traversable node of the current
  // scope in reading order, wrapping around. False when there is none.
  bool traverse(TraversalDirection direction);
  // The traversable nodes of `scope` in reading order.
  std::vector<FocusNode*> traversalOrder(const FocusScopeNode& scope) const;

  // Input methods: the text client of the primary focus, or null.
  TextInputClient* textInputClient() const { return primary_ ? primary_->textInputClient() : nullptr; }
  // Asks the host's input method to query `queries` again (the caret moved,
  // the text changed); focus changes ask for everything by themselves.
  void updateInputMethod(Qt::InputMethodQueries queries);
  // Set by the host that talks to a real input method.
  void setOnInputMethodUpdate(std::function<void(Qt::InputMethodQueries)> fn) { onInputMethodUpdate_ = std::move(fn); }

  // Internal: the tree tells the manager about changes.
  void setPrimaryFocus(FocusNode* node);
  void nodeDetached(FocusNode& node);
  // `node` moved within this tree from under `oldParent`: scopes it left
  // forget it; if it holds the focus, the scopes it joined remember that.
  void nodeMoved(FocusNode& node, FocusNode* oldParent);

 private:
  void notifyFocusChanges();

  FocusScopeNode root_{"root"};
  FocusNode* primary_ = nullptr;
  HardwareKeyboard keyboard_;
  FocusHighlightMode highlightMode_ = FocusHighlightMode::pointer;
  std::vector<std::pair<const void*, std::function<bool(const KeyEvent&)>>> globalHandlers_;
  std::vector<FocusNode*> notifyCandidates_;
  std::function<void(Qt::InputMethodQueries)> onInputMethodUpdate_;
};

}  // namespace ui
