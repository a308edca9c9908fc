// A hover region: enter, exit and hover callbacks and the cursor shown over
// it. Opaque regions hide the regions behind them from the pointer;
// transparent ones let those see it too. Found by the mouse tracker on hit
// test paths (ui/input/mouse_tracker.h).
#pragma once

#include "ui/input/hit_test_target.h"
#include "ui/input/mouse_tracker.h"
#include "ui/rendering/render_hit_test_behavior.h"

#include <functional>

namespace ui {

class RenderMouseRegion final : public RenderProxyBoxWithHitTestBehavior,
                                public HitTestTarget,
                                public MouseTrackerAnnotation {
 public:
  using Fn = std::function<void(const PointerEvent&)>;
  struct Callbacks {
    Fn onEnter;
    Fn onExit;
    Fn onHover;
  };
  RenderMouseRegion(Callbacks callbacks, MouseCursor cursor, bool opaque, bool validForMouseTracker = true);
  void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  void setCursor(MouseCursor cursor);
  void setOpaque(bool opaque);
  void setValidForMouseTracker(bool valid) { valid_ = valid; }

  // A transparent region is on the path but reports no hit, so what lies
  // behind it is tested too.
  bool hitTest(HitTestResult& result, Offset position) override;
  void handleEvent(const PointerEvent& event, const HitTestEntry& entry) override;
  void onMouseEnter(const PointerEvent& event) override;
  void onMouseExit(const PointerEvent& event) override;
  MouseCursor mouseCursor() const override { return cursor_; }
  bool validForMouseTracker() const override { return valid_ && attached(); }

 private:
  Callbacks callbacks_;
  MouseCursor cursor_;
  bool valid_;
};

}  // namespace ui
