#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

// Ignoring: the subtree is invisible to hit tests. Absorbing: the box is hit
// but its children are not.
class RenderIgnorePointer final : public RenderSingleChildBox {
 public:
  enum class Mode { ignore, absorb };
  RenderIgnorePointer(bool active, Mode mode) : active_(active), mode_(mode) {}
  void setActive(bool active) { active_ = active; }
  bool hitTest(HitTestResult& result, Offset position) override;

 private:
  bool active_;
  Mode mode_;
};

}  // namespace ui
