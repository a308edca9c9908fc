/*
 * Implements the focus tree's nodes: parent and child links, the manager pointer copied down each
 * subtree, focus requests and each scope's history of focused descendants. Focus changes go
 * through the manager's setPrimaryFocus; leaving or moving within a tree is reported through
 * nodeDetached and nodeMoved. A process-wide set of live nodes backs isAlive.
 */
#include "ui/focus/focus_node.h"

#include "ui/focus/focus_manager.h"

#include <algorithm>
#include <unordered_set>

namespace ui {

namespace {
std::unordered_set<const FocusNode*>& liveNodes() {
  static std::unordered_set<const FocusNode*> live;
  return live;
}
}  // namespace

bool FocusNode::isAlive(const FocusNode* node) { return liveNodes().count(node) != 0; }

FocusNode::FocusNode(std::string debugLabel) : debugLabel_(std::move(debugLabel)) { liveNodes().insert(this); }

FocusNode::~FocusNode() {
  // Detaching first lets the manager move a focus held in this subtree while the links are intact;
  // children then become parentless, unattached roots instead of pointing at a destroyed parent.
  reparent(nullptr);
  for (FocusNode* child : children_) {
    child->parent_ = nullptr;
    child->setManager(nullptr);
  }
  liveNodes().erase(this);
}

void FocusNode::setCanRequestFocus(bool value) {
  if (canRequestFocus_ == value) return;
  canRequestFocus_ = value;
  if (!value && hasPrimaryFocus()) unfocus();
}

void FocusNode::setDescendantsAreFocusable(bool value) {
  if (descendantsAreFocusable_ == value) return;
  descendantsAreFocusable_ = value;
  if (value || !manager_) return;
  if (FocusNode* primary = manager_->primaryFocus(); primary && isAncestorOf(*primary)) primary->unfocus();
}

bool FocusNode::isFocusable() const {
  if (!canRequestFocus_) return false;
  for (const FocusNode* p = parent_; p; p = p->parent_) {
    if (!p->descendantsAreFocusable_) return false;
  }
  return true;
}

bool FocusNode::hasFocus() const {
  const FocusNode* primary = manager_ ? manager_->primaryFocus() : nullptr;
  return primary && (primary == this || isAncestorOf(*primary));
}

bool FocusNode::hasPrimaryFocus() const { return manager_ && manager_->primaryFocus() == this; }

bool FocusNode::isAncestorOf(const FocusNode& node) const {
  for (const FocusNode* p = node.parent_; p; p = p->parent_) {
    if (p == this) return true;
  }
  return false;
}

FocusScopeNode* FocusNode::enclosingScope() const {
  for (FocusNode* p = parent_; p; p = p->parent_) {
    if (p->isScope()) return static_cast<FocusScopeNode*>(p);
  }
  return nullptr;
}

void FocusNode::requestFocus() {
  if (!manager_) return;
  if (isScope()) {
    auto* scope = static_cast<FocusScopeNode*>(this);
    // Back to the descendant focused last, when it is still here.
    for (auto it = scope->history_.rbegin(); it != scope->history_.rend(); ++it) {
      if (*it != this && (*it)->manager_ == manager_ && isAncestorOf(**it) && (*it)->isFocusable()) {
        (*it)->requestFocus();
        return;
      }
    }
  } else if (!isFocusable()) {
    return;
  }
  manager_->setPrimaryFocus(this);
}

void FocusNode::unfocus() {
  if (!manager_ || !hasFocus()) return;
  FocusScopeNode* scope = enclosingScope();
  // Every enclosing scope up to the root forgets this node, so none restores focus to it later;
  // the nearest scope then takes the primary focus, or nobody does when no scope is above.
  for (FocusScopeNode* s = scope; s; s = s->enclosingScope()) {
    auto& h = s->history_;
    h.erase(std::remove(h.begin(), h.end(), this), h.end());
  }
  manager_->setPrimaryFocus(scope ? static_cast<FocusNode*>(scope) : nullptr);
}

void FocusNode::reparent(FocusNode* parent) {
  // The same parent is a no-op, except for a parentless node still attached to a manager, whose
  // reparent(nullptr) must still report detaching.
  if (parent == parent_ && (parent || !manager_)) return;
  FocusManager* oldManager = manager_;
  FocusNode* oldParent = parent_;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // Staying under the same manager counts as a move, not a detach, so a focus inside the subtree
  // survives; nodeMoved runs only after the new links and manager are set.
  const bool moving = oldManager && parent && parent->manager_ == oldManager;
  // Leaving a tree: the manager moves a focus inside this subtree elsewhere.
  if (oldManager && !moving) oldManager->nodeDetached(*this);
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  setManager(parent ? parent->manager_ : nullptr);
  if (moving) oldManager->nodeMoved(*this, oldParent);
}

void FocusNode::setManager(FocusManager* manager) {
  manager_ = manager;
  for (FocusNode* child : children_) child->setManager(manager);
}

void FocusScopeNode::remember(FocusNode* node) {
  // Erasing first keeps each node at most once, with the last entry the most recent.
  std::erase(history_, node);
  history_.push_back(node);
}

void FocusScopeNode::forgetSubtree(const FocusNode& node) {
  std::erase_if(history_, [&](FocusNode* n) { return n == &node || node.isAncestorOf(*n); });
}

}  // namespace ui
