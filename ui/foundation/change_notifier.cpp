#include "ui/foundation/change_notifier.h"

#include <algorithm>

namespace ui {

ChangeNotifier::~ChangeNotifier() { *alive_ = false; }

ListenerId ChangeNotifier::addListener(std::function<void()> listener) {
  const ListenerId id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void ChangeNotifier::removeListener(ListenerId id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if (it->id != id) continue;
    // During a notify round the vector is being walked by index: blank the
    // entry and compact once the outermost round is over.
    if (notifyDepth_ > 0) {
      it->fn = nullptr;
      needsCompaction_ = true;
    } else {
      listeners_.erase(it);
    }
    return;
  }
}

bool ChangeNotifier::hasListeners() const {
  return std::any_of(listeners_.begin(), listeners_.end(), [](const Entry& e) { return bool(e.fn); });
}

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
  if (--notifyDepth_ == 0 && needsCompaction_) {
    std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    needsCompaction_ = false;
  }
}

}  // namespace ui
