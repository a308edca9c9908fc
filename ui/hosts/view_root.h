// Everything one view needs to turn a widget into pixels: the build owner,
// the render tree (RenderView + PipelineOwner), the frame scheduler, the
// root MediaQuery and the view's services (input, timers, tickers, focus). Both hosts (window and headless test host)
// drive one. Invariant: a frame with nothing dirty rebuilds nothing and repaints nothing.
#pragma once

#include "ui/animation/ticker.h"
#include "ui/focus/focus_manager.h"
#include "ui/framework/build_owner.h"
#include "ui/framework/forward.h"
#include "ui/framework/view_services.h"
#include "ui/gestures/gesture_binding.h"
#include "ui/input/timer_queue.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/rendering/render_view.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/scopes/media_query.h"

#include <memory>

#include <QVariant>

class QInputMethodEvent;
class QPainter;

namespace ui {

class ViewRoot {
 public:
  ViewRoot(Size logicalSize, double devicePixelRatio, const Clock& clock);
  ~ViewRoot();
  ViewRoot(const ViewRoot&) = delete;
  ViewRoot& operator=(const ViewRoot&) = delete;

  // Shows `widget` (wrapped in the root MediaQuery); the next frame builds it.
  void setWidget(WidgetRef widget);
  // Resize / pixel-ratio change: relayout, and the media query follows.
  void setConfiguration(Size logicalSize, double devicePixelRatio);
  // Other environment values (brightness, paddings...); size and ratio are
  // always taken from the configuration.
  void setMediaQueryData(MediaQueryData data);
  const MediaQueryData& mediaQueryData() const { return media_; }

  // Produces a frame now: transient callbacks, build, layout, paint,
  // post-frame callbacks.
  void pumpFrame() { scheduler_.handleFrame(); }
  bool needsFrame() const { return scheduler_.hasScheduledFrame(); }

  // Composites the current layers (after a frame) into `painter`.
  void composite(QPainter& painter) const;

  FrameScheduler& scheduler() { return scheduler_; }
  TimerQueue& timers() { return timers_; }
  GestureBinding& gestures() { return gestures_; }
  TickerHost& tickers() { return tickers_; }
  FocusManager& focus() { return focus_; }
  // Input from the host: pointer events go through hit testing to the
  // gesture machinery; key events to the focus tree. Key events return
  // whether something handled them.
  void handlePointerEvent(const PointerEvent& event);
  bool handleKeyEvent(const KeyEvent& event);
  // Input-method events and queries go to the text client of the primary
  // focus; without one, events are dropped and queries answer nothing
  // (Qt::ImEnabled: false).
  void handleInputMethodEvent(const QInputMethodEvent& event);
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
  // Hit tests the render tree at a global position.
  HitTestResult hitTest(Offset position);
  BuildOwner& buildOwner() { return buildOwner_; }
  PipelineOwner& pipelineOwner() { return pipelineOwner_; }
  RenderView& renderView() { return *view_; }
  Element* rootElement() const;

  struct FrameStats {
    int elementsRebuilt = 0;
    int boundariesRepainted = 0;
    double paintedArea = 0;
    Rect damage;
    bool hasDamage = false;
  };
  const FrameStats& lastFrame() const { return stats_; }

 private:
  void drawFrame();
  void updateRootWidget();

  FrameScheduler scheduler_;
  TimerQueue timers_;
  GestureBinding gestures_;
  TickerHost tickers_;
  FocusManager focus_;
  ViewServicesData services_;
  BuildOwner buildOwner_;
  PipelineOwner pipelineOwner_;
  std::unique_ptr<RenderView> view_;
  std::unique_ptr<RootElement> root_;
  WidgetRef widget_;
  MediaQueryData media_;
  FrameStats stats_;
};

}  // namespace ui
