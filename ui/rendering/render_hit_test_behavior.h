// How a box with input handlers takes part in hit testing: deferToChild
// (hit only where a child is hit), opaque (hit everywhere inside, hiding
// what lies behind) or translucent (hit everywhere, and what lies behind
// is still tested). Base of the pointer listener and mouse region boxes.
#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

enum class HitTestBehavior { deferToChild, opaque, translucent };

class RenderProxyBoxWithHitTestBehavior : public RenderProxyBox {
 public:
  explicit RenderProxyBoxWithHitTestBehavior(HitTestBehavior behavior) : behavior_(behavior) {}
  HitTestBehavior behavior() const { return behavior_; }
  void setBehavior(HitTestBehavior behavior) { behavior_ = behavior; }

  bool hitTest(HitTestResult& result, Offset position) override;

 protected:
  bool hitTestSelf(Offset) override { return behavior_ == HitTestBehavior::opaque; }

 private:
  HitTestBehavior behavior_;
};

}  // namespace ui
