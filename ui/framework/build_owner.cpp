#include "ui/framework/build_owner.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/element.h"

#include <algorithm>
#include <utility>

namespace ui {

BuildOwner::~BuildOwner() { finalizeTree(); }

void BuildOwner::scheduleBuildFor(Element& element) {
  if (!element.inDirtyList_) {
    element.inDirtyList_ = true;
    dirty_.push_back(&element);
  }
  // Asking again while a frame is pending costs nothing, and an earlier
  // request may have come when the scheduler could not honour it.
  if (!building_ && onBuildScheduled_) onBuildScheduled_();
}

namespace {

// Restores the building flag however a build scope is left.
class BuildingFlag {
 public:
  explicit BuildingFlag(bool& flag) : flag_(flag), old_(std::exchange(flag, true)) {}
  ~BuildingFlag() { flag_ = old_; }
  BuildingFlag(const BuildingFlag&) = delete;
  BuildingFlag& operator=(const BuildingFlag&) = delete;

 private:
  bool& flag_;
  bool old_;
};

bool isWithin(const Element& element, const Element& scope) {
  for (const Element* e = &element; e; e = e->parent())
    if (e == &scope) return true;
  return false;
}

}  // namespace

void BuildOwner::buildScope() {
  if (building_) return;
  BuildingFlag flag(building_);
  rebuildDirty(nullptr);
}

void BuildOwner::buildScope(Element& scope, const std::function<void()>& build) {
  BuildingFlag flag(building_);
  build();
  rebuildDirty(&scope);
}

void BuildOwner::rebuildDirty(const Element* scope) {
  // Building may dirty more elements (inherited changes, layout builders):
  // loop until no element of the scope is dirty.
  for (;;) {
    std::vector<Element*> batch;
    if (!scope) {
      batch.swap(dirty_);
    } else {
      // Elements outside the scope wait for the next frame's global build.
      std::vector<Element*> outside;
      for (Element* e : dirty_) (isWithin(*e, *scope) ? batch : outside).push_back(e);
      dirty_.swap(outside);
    }
    if (batch.empty()) return;
    std::sort(batch.begin(), batch.end(), [](Element* a, Element* b) { return a->depth() < b->depth(); });
    for (Element* e : batch) e->inDirtyList_ = false;
    for (Element* e : batch) {
      // A parent rebuilt earlier in the batch may have deactivated or rebuilt it.
      if (!e->isActive() || !e->dirty()) continue;
      // Elements isolate their own failures; whatever still escapes must
      // not cost the rest of the batch its build.
      try {
        e->rebuild();
      } catch (...) {
        debugPrint("error rebuilding " + e->widget().typeName() + ": " + currentExceptionMessage());
      }
    }
  }
}

void BuildOwner::forget(Element& element) {
  if (!element.inDirtyList_) return;
  std::erase(dirty_, &element);
  element.inDirtyList_ = false;
}

void BuildOwner::addInactive(std::unique_ptr<Element> element) {
  // Deactivate the subtree now: dependencies drop, states are told.
  std::function<void(Element&)> deactivateAll = [&](Element& e) {
    e.deactivate();
    e.visitChildren(deactivateAll);
  };
  if (element->isActive()) deactivateAll(*element);
  inactive_.push_back(std::move(element));
}

std::unique_ptr<Element> BuildOwner::takeInactive(Element& element) {
  for (auto it = inactive_.begin(); it != inactive_.end(); ++it) {
    if (it->get() != &element) continue;
    std::unique_ptr<Element> out = std::move(*it);
    inactive_.erase(it);
    return out;
  }
  return nullptr;
}

void BuildOwner::unmountTree(std::unique_ptr<Element> root) {
  if (!root) return;
  // Children first, so that states are disposed leaf to root.
  std::function<void(Element&)> unmountAll = [&](Element& e) {
    e.visitChildren(unmountAll);
    e.unmount();
  };
  unmountAll(*root);
  root.reset();
}

void BuildOwner::finalizeTree() {
  while (!inactive_.empty()) {
    std::vector<std::unique_ptr<Element>> batch;
    batch.swap(inactive_);
    for (auto& e : batch) unmountTree(std::move(e));
  }
}

}  // namespace ui
