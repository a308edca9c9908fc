#include "ui/foundation/change_notifier.h"

#include <algorithm>

namespace ui {

ChangeNotifier::~ChangeNotifier() { *alive_ = false; }

ListenerId ChangeNotifier::addListener(std::function<void()> listener) {
  const ListenerId id = nextId_++;
  index_.emplace(id, listeners_.size());
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void ChangeNotifier::removeListener(ListenerId id) {
  const auto it = index_.find(id);
  if (it == index_.end()) return;
  // A notify round may be walking the vector by index: blank the entry and
  // leave the vector's shape alone until no round runs.
  listeners_[it->second].fn = nullptr;
  index_.erase(it);
  if (notifyDepth_ == 0) compactIfSparse();
}

void ChangeNotifier::compactIfSparse() {
  if (listeners_.size() < 16 || index_.size() * 2 > listeners_.size()) return;
  std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
  for (size_t i = 0; i < listeners_.size(); ++i) index_[listeners_[i].id] = i;
}

bool ChangeNotifier::hasListeners() const { return !index_.empty(); }

void ChangeNotifier::notifyListeners() {
  const std::shared_ptr<bool> alive = alive_;
  const size_t count = listeners_.size();
  ++notifyDepth_;
  for (size_t i = 0; i < count; ++i) {
    if (!listeners_[i].fn) continue;
    // Copy: the listener may remove itself, which blanks the stored function.
    auto fn = listeners_[i].fn;
    fn();
    if (!*alive) return;
  }
  if (--notifyDepth_ == 0) compactIfSparse();
}

}  // namespace ui
