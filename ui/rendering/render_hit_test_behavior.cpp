/*
 * Outside the box nothing is tested. Inside, children go before hitTestSelf, and a translucent box
 * joins the result even when it reports a miss.
 */
#include "ui/rendering/render_hit_test_behavior.h"

#include "ui/rendering/hit_test.h"

namespace ui {

bool RenderProxyBoxWithHitTestBehavior::hitTest(HitTestResult& result, Offset position) {
  if (!Rect::fromOffsetSize({}, size()).contains(position)) return false;
  const bool hit = hitTestChildren(result, position) || hitTestSelf(position);
  if (hit || behavior_ == HitTestBehavior::translucent) result.add(*this, position);
  return hit;
}

}  // namespace ui
