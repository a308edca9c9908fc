/*
 * Keeps track of the single primary focus node in a tree under root_, keeps focus scopes'
 * histories in step, and notifies nodes whose hasFocus changed. setPrimaryFocus, nodeDetached and
 * nodeMoved each gather the nodes that may change into notifyCandidates_ and then call
 * notifyFocusChanges, which compares each node's hasFocus with its hadFocus_. Key events go to the
 * global handlers first, then up the path from the primary node to the root. Pointer presses and
 * non-modifier keys switch the highlight mode, and traverse moves focus in reading order within
 * the current scope.
 */
#include "ui/focus/focus_manager.h"

#include <algorithm>

namespace ui {

FocusManager::FocusManager() { root_.setManager(this); }

FocusManager::~FocusManager() {
  primary_ = nullptr;
  // Loops over a copy of the children, so detaching them can change root_.children_ without
  // breaking the loop; primary_ is cleared first.
  for (FocusNode* child : std::vector<FocusNode*>(root_.children_)) child->reparent(nullptr);
  root_.setManager(nullptr);
}

void FocusManager::setPrimaryFocus(FocusNode* node) {
  // A node from another manager is ignored, and so is refocusing the current node.
  if (node && node->manager_ != this) return;
  if (node == primary_) return;
  // Everything that may change its hasFocus: the old and the new paths.
  std::vector<FocusNode*> candidates;
  for (FocusNode* n = primary_; n; n = n->parent_) candidates.push_back(n);
  for (FocusNode* n = node; n; n = n->parent_) candidates.push_back(n);
  primary_ = node;
  if (node) {
    // Every enclosing scope, out to the outermost, records the node as its latest focus.
    for (FocusScopeNode* s = node->enclosingScope(); s; s = s->enclosingScope()) s->remember(node);
  }
  notifyCandidates_ = std::move(candidates);
  notifyFocusChanges();
}

void FocusManager::notifyFocusChanges() {
  // Taken into a local first, so a listener that changes focus again starts a fresh candidate
  // list.
  const std::vector<FocusNode*> candidates = std::move(notifyCandidates_);
  notifyCandidates_.clear();
  std::vector<FocusNode*> changed;
  for (FocusNode* n : candidates) {
    // A node on both the old and the new path is checked only once. A second check would find
    // hadFocus_ already updated anyway.
    if (std::find(changed.begin(), changed.end(), n) != changed.end()) continue;
    const bool has = n->hasFocus();
    if (has != n->hadFocus_) {
      n->hadFocus_ = has;
      changed.push_back(n);
    }
  }
  for (FocusNode* n : changed) {
    // A listener of an earlier node may destroy a later one, hence the liveness check.
    if (FocusNode::isAlive(n)) n->notifyListeners();
  }
  notifyListeners();
  // The input method follows the focus (on, off, or to another field).
  updateInputMethod(Qt::ImQueryAll);
}

void FocusManager::updateInputMethod(Qt::InputMethodQueries queries) {
  if (onInputMethodUpdate_) onInputMethodUpdate_(queries);
}

void FocusManager::nodeDetached(FocusNode& node) {
  // Forget the subtree in every scope's history.
  std::vector<FocusScopeNode*> scopes;
  for (FocusScopeNode* s = node.enclosingScope(); s; s = s->enclosingScope()) scopes.push_back(s);
  for (FocusScopeNode* s : scopes) s->forgetSubtree(node);
  // Only when focus was on the leaving node or inside it does focus have to move.
  if (primary_ && (primary_ == &node || node.isAncestorOf(*primary_))) {
    // Focus falls back to the enclosing scope outside the leaving subtree.
    // The leaving nodes are not told (their owners are going away); the
    // nodes that stay are.
    std::vector<FocusNode*> candidates;
    for (FocusNode* n = primary_; n; n = n->parent_) {
      if (n == &node || node.isAncestorOf(*n)) n->hadFocus_ = false;
      else candidates.push_back(n);
    }
    // Focus lands on the nearest scope that encloses the detached node; with no enclosing scope
    // there is no primary focus.
    primary_ = scopes.empty() ? nullptr : scopes.front();
    notifyCandidates_ = std::move(candidates);
    notifyFocusChanges();
  }
}

void FocusManager::nodeMoved(FocusNode& node, FocusNode* oldParent) {
  std::vector<FocusScopeNode*> now;
  for (FocusScopeNode* s = node.enclosingScope(); s; s = s->enclosingScope()) now.push_back(s);
  for (FocusNode* p = oldParent; p; p = p->parent_) {
    // Histories are dropped only in old ancestor scopes that no longer enclose the node.
    if (!p->isScope() || std::find(now.begin(), now.end(), p) != now.end()) continue;
    static_cast<FocusScopeNode*>(p)->forgetSubtree(node);
  }
  if (primary_ && (primary_ == &node || node.isAncestorOf(*primary_))) {
    // The moved node's own hasFocus does not change; only its old and new ancestors can.
    for (FocusScopeNode* s : now) s->remember(primary_);
    // The old and the new ancestors change hasFocus.
    std::vector<FocusNode*> candidates;
    for (FocusNode* p = oldParent; p; p = p->parent_) candidates.push_back(p);
    for (FocusNode* p = node.parent_; p; p = p->parent_) candidates.push_back(p);
    notifyCandidates_ = std::move(candidates);
    notifyFocusChanges();
  }
}

void FocusManager::handlePointerDown(PointerDeviceKind) {
  // Listeners are told only when the mode actually changes.
  if (highlightMode_ == FocusHighlightMode::pointer) return;
  highlightMode_ = FocusHighlightMode::pointer;
  notifyListeners();
}

void FocusManager::addGlobalHandler(const void* owner, std::function<bool(const KeyEvent&)> handler) {
  // Registering again with the same owner replaces the earlier handler rather than adding a second
  // one.
  removeGlobalHandler(owner);
  globalHandlers_.emplace_back(owner, std::move(handler));
}

void FocusManager::removeGlobalHandler(const void* owner) {
  globalHandlers_.erase(std::remove_if(globalHandlers_.begin(), globalHandlers_.end(),
                                       [&](const auto& h) { return h.first == owner; }),
                        globalHandlers_.end());
}

bool FocusManager::handleKeyEvent(const KeyEvent& event) {
  keyboard_.handle(event);
  // A modifier key alone, such as Shift, leaves the highlight mode as it is.
  if (highlightMode_ != FocusHighlightMode::keyboard && !event.logicalKey.isModifier()) {
    highlightMode_ = FocusHighlightMode::keyboard;
    notifyListeners();
  }
  // A copy, so a handler may add or remove handlers while the loop runs.
  const auto handlers = globalHandlers_;
  for (const auto& [owner, fn] : handlers) {
    if (fn && fn(event)) return true;
  }
  // Collect the path first: a handler may remove nodes.
  std::vector<FocusNode*> path;
  for (FocusNode* n = primary_ ? primary_ : &root_; n; n = n->parent_) path.push_back(n);
  for (FocusNode* n : path) {
    if (!FocusNode::isAlive(n) || !n->onKeyEvent) continue;
    // Copied, so a handler that replaces or clears its own onKeyEvent still runs to completion.
    const auto fn = n->onKeyEvent;
    switch (fn(*n, event)) {
      case KeyEventResult::handled: return true;
      // Stops the walk up the tree but reports the event as unhandled.
      case KeyEventResult::skipRemainingHandlers: return false;
      case KeyEventResult::ignored: break;
    }
  }
  return false;
}

std::vector<FocusNode*> FocusManager::traversalOrder(const FocusScopeNode& scope) const {
  struct Item {
    FocusNode* node;
    Rect rect;
  };
  std::vector<Item> items;
  std::vector<const FocusNode*> stack{&scope};
  while (!stack.empty()) {
    const FocusNode* n = stack.back();
    stack.pop_back();
    for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) {
      FocusNode* c = *it;
      // Nested scopes are walked through too, unless their descendants are marked unfocusable.
      // Only the scopes themselves are skipped as targets, as are non-focusable, skipped and
      // unlaid-out nodes.
      if (c->descendantsAreFocusable_) stack.push_back(c);
      if (c->isScope() || !c->canRequestFocus_ || c->skipTraversal_) continue;
      if (auto r = c->rect(); r && !r->isEmpty()) items.push_back({c, *r});
    }
  }
  // Reading order: take the top-most (then left-most) node, everything that
  // shares its row (vertical overlap) left to right, and repeat.
  std::vector<FocusNode*> order;
  while (!items.empty()) {
    auto top = std::min_element(items.begin(), items.end(), [](const Item& a, const Item& b) {
      return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
    });
    const Rect band = top->rect;
    std::vector<Item> row;
    std::vector<Item> rest;
    for (const Item& i : items) {
      // A node joins the band's row only if it overlaps the band vertically and its vertical
      // centre lies inside it. For a band from 0 to 40, a node from 30 to 70 has its centre at 50
      // and waits for a later row.
      const bool sameRow = i.rect.top < band.bottom && i.rect.bottom > band.top && i.rect.center().dy >= band.top &&
                           i.rect.center().dy <= band.bottom;
      (sameRow || &i == &*top ? row : rest).push_back(i);
    }
    std::stable_sort(row.begin(), row.end(), [](const Item& a, const Item& b) { return a.rect.left < b.rect.left; });
    for (const Item& i : row) order.push_back(i.node);
    items = std::move(rest);
  }
  return order;
}

bool FocusManager::traverse(TraversalDirection direction) {
  FocusScopeNode* scope = &root_;
  if (primary_) {
    scope = primary_->isScope() ? static_cast<FocusScopeNode*>(primary_) : primary_->enclosingScope();
    if (!scope) scope = &root_;
  }
  const std::vector<FocusNode*> order = traversalOrder(*scope);
  if (order.empty()) return false;
  const auto it = std::find(order.begin(), order.end(), primary_);
  const int n = int(order.size());
  int index;
  if (it == order.end()) {
    // If the current focus is not in the order, next starts at the first node and previous at the
    // last.
    index = direction == TraversalDirection::next ? 0 : n - 1;
  } else {
    const int current = int(it - order.begin());
    // Wraps at both ends. With 3 nodes, next from index 2 goes to 0, and previous from 0 goes to
    // 2.
    index = direction == TraversalDirection::next ? (current + 1) % n : (current - 1 + n) % n;
  }
  order[index]->requestFocus();
  return true;
}

}  // namespace ui
