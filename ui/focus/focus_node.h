// Focus nodes form a tree beside the widgets (Focus and FocusScope widgets
// attach them). One node has the primary focus; keys go to it first and
// bubble to its ancestors. A scope remembers which of its descendants was
// focused last, so focus returns there when the scope is focused again.
// Next: focus_manager.h.
#pragma once

#include "ui/focus/forward.h"
#include "ui/foundation/change_notifier.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/key.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class KeyEventResult { handled, ignored, skipRemainingHandlers };

// Notifies its listeners when hasFocus() changes.
class FocusNode : public ChangeNotifier {
 public:
  explicit FocusNode(std::string debugLabel = {});
  ~FocusNode() override;
  FocusNode(const FocusNode&) = delete;
  FocusNode& operator=(const FocusNode&) = delete;

  std::function<KeyEventResult(FocusNode&, const KeyEvent&)> onKeyEvent;

  const std::string& debugLabel() const { return debugLabel_; }
  bool canRequestFocus() const { return canRequestFocus_; }
  void setCanRequestFocus(bool value);
  // Skipped by Tab traversal (still focusable by request).
  bool skipTraversal() const { return skipTraversal_; }
  void setSkipTraversal(bool value) { skipTraversal_ = value; }
  // False shuts the whole subtree below this node out of focus (a hidden
  // page or the faded-out side of a cross fade); a focused descendant loses it.
  bool descendantsAreFocusable() const { return descendantsAreFocusable_; }
  void setDescendantsAreFocusable(bool value);
  // Can take the primary focus now: it may, and no ancestor shuts it out.
  bool isFocusable() const;
  virtual bool isScope() const { return false; }

  // This node or a descendant has the primary focus.
  bool hasFocus() const;
  bool hasPrimaryFocus() const;
  // Gives this node the primary focus (when attached and focusable).
  void requestFocus();
  // Gives up focus; the enclosing scope keeps it (and forgets this node).
  void unfocus();

  FocusNode* parent() const { return parent_; }
  const std::vector<FocusNode*>& children() const { return children_; }
  FocusScopeNode* enclosingScope() const;
  FocusManager* manager() const { return manager_; }
  bool attached() const { return manager_ != nullptr; }
  // Moves this node under `parent` (null detaches it, dropping its focus).
  void reparent(FocusNode* parent);
  bool isAncestorOf(const FocusNode& node) const;
  // Whether `node` still exists (UI thread only): a widget given a node by
  // its caller checks this before touching it at disposal.
  static bool isAlive(const FocusNode* node);

  // The node's global rect (from its widget's render box) for traversal.
  void setRectGetter(std::function<std::optional<Rect>()> fn) { rectGetter_ = std::move(fn); }
  std::optional<Rect> rect() const { return rectGetter_ ? rectGetter_() : std::nullopt; }
  // The element of the widget that owns this node (actions are looked up from it).
  void setContext(BuildContext* context) { context_ = context; }
  BuildContext* context() const { return context_; }
  // The input method's partner while this node has the primary focus
  // (editable text); null for nodes that take no text.
  void setTextInputClient(TextInputClient* client) { textInputClient_ = client; }
  TextInputClient* textInputClient() const { return textInputClient_; }

 private:
  friend class FocusManager;
  void setManager(FocusManager* manager);

  std::string debugLabel_;
  bool canRequestFocus_ = true;
  bool skipTraversal_ = false;
  bool descendantsAreFocusable_ = true;
  FocusNode* parent_ = nullptr;
  std::vector<FocusNode*> children_;
  FocusManager* manager_ = nullptr;
  std::function<std::optional<Rect>()> rectGetter_;
  BuildContext* context_ = nullptr;
  TextInputClient* textInputClient_ = nullptr;
  bool hadFocus_ = false;
};

class FocusScopeNode : public FocusNode {
 public:
  using FocusNode::FocusNode;
  bool isScope() const override { return true; }
  // The descendant focused most recently (restored when the scope gets focus).
  FocusNode* focusedChild() const { return history_.empty() ? nullptr : history_.back(); }

 private:
  friend class FocusManager;
  friend class FocusNode;
  // Moves `node` to the end of the history (focused most recently).
  void remember(FocusNode* node);
  // Drops `node` and its descendants from the history.
  void forgetSubtree(const FocusNode& node);
  std::vector<FocusNode*> history_;
};

}  // namespace ui
