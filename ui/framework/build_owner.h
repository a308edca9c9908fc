// Owns the build phase of one element tree: the dirty list (rebuilt in depth
// order, each element once per pass) and the inactive elements that a global
// key may still re-insert before the frame ends. Next: element.h.
#pragma once

#include "ui/framework/forward.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class BuildOwner {
 public:
  BuildOwner() = default;
  ~BuildOwner();
  BuildOwner(const BuildOwner&) = delete;
  BuildOwner& operator=(const BuildOwner&) = delete;

  // Called whenever an element becomes dirty outside a build, so that a
  // frame gets scheduled.
  void setOnBuildScheduled(std::function<void()> fn) { onBuildScheduled_ = std::move(fn); }

  void scheduleBuildFor(Element& element);
  // Rebuilds every dirty element, shallowest first, until none is dirty.
  void buildScope();
  // Runs `build`, then rebuilds the dirty elements at or below `scope` only
  // (a build during layout must not change the children of ancestors still
  // being laid out); the others wait for the next global build.
  void buildScope(Element& scope, const std::function<void()>& build);
  bool hasDirtyElements() const { return !dirty_.empty(); }
  bool isBuilding() const { return building_; }

  // Inactive elements wait here until finalizeTree unmounts them.
  void addInactive(std::unique_ptr<Element> element);
  // Hands back an inactive element (for a global-key re-insert), or null.
  std::unique_ptr<Element> takeInactive(Element& element);
  // Unmounts and destroys every element still inactive.
  void finalizeTree();
  // Unmounts a whole subtree now (tree teardown).
  static void unmountTree(std::unique_ptr<Element> root);

  // Elements rebuilt since the last reset (benchmarks and tests read it).
  int elementsRebuilt() const { return rebuilt_; }
  void resetCounters() { rebuilt_ = 0; }
  void countRebuild() { ++rebuilt_; }

  // Removes a destroyed element from the dirty list.
  void forget(Element& element);

 private:
  void rebuildDirty(const Element* scope);

  std::function<void()> onBuildScheduled_;
  std::vector<Element*> dirty_;
  std::vector<std::unique_ptr<Element>> inactive_;
  bool building_ = false;
  int rebuilt_ = 0;
};

}  // namespace ui
