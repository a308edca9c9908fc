// Calls back for raw pointer events that hit it (down, move, up, cancel,
// hover, scroll signal, trackpad pan-zoom), in its local coordinates.
// The Listener widget and gesture detectors sit on it.
#pragma once

#include "ui/input/hit_test_target.h"
#include "ui/rendering/render_hit_test_behavior.h"

#include <functional>

namespace ui {

struct PointerListenerCallbacks {
  using Fn = std::function<void(const PointerEvent&)>;
  Fn onPointerDown;
  Fn onPointerMove;
  Fn onPointerUp;
  Fn onPointerHover;
  Fn onPointerCancel;
  Fn onPointerPanZoomStart;
  Fn onPointerPanZoomUpdate;
  Fn onPointerPanZoomEnd;
  Fn onPointerSignal;
};

class RenderPointerListener final : public RenderProxyBoxWithHitTestBehavior, public HitTestTarget {
 public:
  RenderPointerListener(PointerListenerCallbacks callbacks, HitTestBehavior behavior)
      : RenderProxyBoxWithHitTestBehavior(behavior), callbacks_(std::move(callbacks)) {}
  void setCallbacks(PointerListenerCallbacks callbacks) { callbacks_ = std::move(callbacks); }
  void handleEvent(const PointerEvent& event, const HitTestEntry& entry) override;

 private:
  PointerListenerCallbacks callbacks_;
};

}  // namespace ui
