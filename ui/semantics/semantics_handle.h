// Keeps a view's semantics tree alive: while any handle exists the pipeline
// owner builds and updates the tree after each frame's layout; without one
// the frame path does no semantics work at all.
#pragma once

#include "ui/rendering/forward.h"

namespace ui {

class SemanticsHandle {
 public:
  SemanticsHandle() = default;
  SemanticsHandle(PipelineOwner& owner, int listener) : owner_(&owner), listener_(listener) {}
  ~SemanticsHandle() { reset(); }
  SemanticsHandle(SemanticsHandle&& other) noexcept;
  SemanticsHandle& operator=(SemanticsHandle&& other) noexcept;
  SemanticsHandle(const SemanticsHandle&) = delete;
  SemanticsHandle& operator=(const SemanticsHandle&) = delete;

  bool active() const { return owner_ != nullptr; }
  // Stops listening; the last handle gone ends the tree.
  void reset();

 private:
  PipelineOwner* owner_ = nullptr;
  int listener_ = 0;
};

}  // namespace ui
