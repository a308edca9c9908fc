// A real window showing a widget tree: a QWindow painted through a
// QBackingStore. Frames are driven by update requests; resizes and pixel
// ratio changes relayout; only the damaged area is recomposited. Close
// requests go to a callback that may refuse them. Mouse, wheel, tablet,
// touch, gesture and key events go to the view; the view's timers run on a
// QTimer, its cursor shows on the window, and tickers are muted while the
// window is not exposed.
#pragma once

#include "ui/hosts/view_root.h"
#include "ui/scheduler/clock.h"

#include "ui/focus/qt_key_events.h"
#include "ui/input/qt_pointer_events.h"

#include <QBackingStore>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace ui {

class WindowHost : public QWindow {
 public:
  explicit WindowHost(QWindow* parent = nullptr);
  ~WindowHost() override;

  void setWidget(WidgetRef widget);
  ViewRoot& view() { return *view_; }
  // Called on a close request; return false to keep the window open.
  void setOnCloseRequested(std::function<bool()> fn) { onCloseRequested_ = std::move(fn); }
  // Background behind the widgets (the window's clear colour).
  void setBackground(QColor color) { background_ = color; }
  int framesPresented() const { return presented_; }

 protected:
  bool event(QEvent* event) override;
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void syncConfiguration();
  bool forwardInput(QEvent* event);
  void armTimer();
  void renderFrame(bool full);

  SystemClock clock_;
  std::unique_ptr<ViewRoot> view_;
  QBackingStore backingStore_;
  std::function<bool()> onCloseRequested_;
  QColor background_ = Qt::white;
  QtPointerConverter pointers_{clock_};
  QTimer timer_;
  bool needsFullPaint_ = true;
  int presented_ = 0;
};

}  // namespace ui
