/*
 * Connects a QWindow to a ViewRoot. The constructor routes the view's frame requests to
 * requestUpdate, its timer queue to a single-shot QTimer, cursor changes to setCursor and
 * input-method updates to Qt's input method, and the destructor unhooks them before destroying the
 * view. event() first offers each event to forwardInput, which turns key, input-method and pointer
 * events into the view's types. An UpdateRequest then pumps a frame through renderFrame, which
 * recomposites only the damaged rectangle unless an expose, resize or screen change asked for a
 * full paint.
 */
#include "ui/hosts/window_host.h"

#include "ui/input/qt_cursor.h"

#include <QEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace ui {

// Members are initialised in declaration order, so clock_ exists before view_ is built from it and
// before pointers_ takes it.
WindowHost::WindowHost(QWindow* parent)
    : QWindow(parent),
      view_(std::make_unique<ViewRoot>(Size{double(width()), double(height())}, devicePixelRatio(), clock_)),
      backingStore_(this) {
  setSurfaceType(QSurface::RasterSurface);
  view_->scheduler().setOnFrameRequested([this] { requestUpdate(); });
  timer_.setSingleShot(true);
  // After firing, armTimer reads the next deadline again, because the fired callbacks may have
  // added or removed timers.
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    view_->timers().fireDue();
    armTimer();
  });
  view_->timers().setOnChanged([this] { armTimer(); });
  view_->gestures().mouseTracker().setOnCursorChanged(
      [this](int64_t, SystemMouseCursor cursor) { setCursor(toQCursor(cursor)); });
  view_->focus().setOnInputMethodUpdate([this](Qt::InputMethodQueries queries) {
    if (QGuiApplication::focusWindow() == this) QGuiApplication::inputMethod()->update(queries);
  });
  view_->tickers().setMuted(true);  // until first exposed
  QObject::connect(this, &QWindow::screenChanged, this, [this](QScreen*) {
    needsFullPaint_ = true;
    syncConfiguration();
  });
}

WindowHost::~WindowHost() {
  // The view (and its widgets) go before the window's own teardown.
  view_->scheduler().setOnFrameRequested(nullptr);
  view_->timers().setOnChanged(nullptr);
  view_->gestures().mouseTracker().setOnCursorChanged(nullptr);
  view_->focus().setOnInputMethodUpdate(nullptr);
  // Stopping the QTimer keeps a pending timeout from firing into the view that is about to be
  // destroyed.
  timer_.stop();
  view_.reset();
}

void WindowHost::setWidget(WidgetRef widget) { view_->setWidget(std::move(widget)); }

void WindowHost::syncConfiguration() {
  view_->setConfiguration({double(width()), double(height())}, devicePixelRatio());
}

void WindowHost::armTimer() {
  const auto next = view_->timers().nextDeadline();
  if (!next) {
    timer_.stop();
    return;
  }
  // A deadline 15.6 ms ahead casts down to 15 ms, and the +1 makes it 16, so the timeout lands at
  // or after the deadline and fireDue finds the timer due; a deadline already past gives a
  // negative wait, clamped to 0.
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - clock_.now());
  timer_.start(std::max<int>(0, int(wait.count()) + 1));
}

bool WindowHost::forwardInput(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // When keyEventFromQt yields nothing the key is still reported as consumed, so it never
      // reaches QWindow::event.
      auto key = keyEventFromQt(static_cast<const QKeyEvent&>(*event), clock_.now());
      if (key) view_->handleKeyEvent(*key);
      return true;
    }
    case QEvent::InputMethod:
      view_->handleInputMethodEvent(static_cast<const QInputMethodEvent&>(*event));
      event->accept();
      return true;
    case QEvent::InputMethodQuery: {
      auto& query = static_cast<QInputMethodQueryEvent&>(*event);
      // queries() is a flag set, so each bit is answered on its own; a query for ImEnabled and
      // ImCursorRectangle gets two setValue calls.
      for (int bit = 0; bit < 32; ++bit) {
        const auto q = Qt::InputMethodQuery(1u << bit);
        if (query.queries() & q) query.setValue(q, view_->inputMethodQuery(q));
      }
      event->accept();
      return true;
    }
    // Leave and FocusOut update the view but return false, so QWindow::event still processes them.
    case QEvent::Leave: view_->gestures().mouseTracker().allDevicesLeft(); return false;
    case QEvent::FocusOut:
      // Keys released elsewhere never reach us; pointer grabs are gone.
      view_->focus().keyboard().clear();
      view_->gestures().cancelAllPointers();
      return false;
    default: break;
  }
  // Every other event goes to the pointer converter, which may turn one Qt event into several
  // pointer events; events it does not convert fall through to the close and update handling.
  const std::vector<PointerEvent> events = pointers_.convert(*event);
  if (events.empty()) return false;
  for (const PointerEvent& e : events) view_->handlePointerEvent(e);
  event->accept();
  return true;
}

bool WindowHost::event(QEvent* event) {
  if (forwardInput(event)) return true;
  switch (event->type()) {
    case QEvent::UpdateRequest: renderFrame(false); return true;
    case QEvent::Close:
      // Only a callback that returns false keeps the window open; with no callback, or one
      // returning true, QWindow handles the close.
      if (onCloseRequested_ && !onCloseRequested_()) {
        event->ignore();
        return true;
      }
      break;
    default: break;
  }
  return QWindow::event(event);
}

void WindowHost::exposeEvent(QExposeEvent*) {
  // Tickers run only while the window is exposed; each expose re-reads the size and ratio and
  // repaints everything.
  view_->tickers().setMuted(!isExposed());
  if (!isExposed()) return;
  needsFullPaint_ = true;
  syncConfiguration();
  renderFrame(true);
}

void WindowHost::resizeEvent(QResizeEvent* event) {
  // The backing store follows the new size, and needsFullPaint_ makes the next renderFrame repaint
  // the whole window.
  backingStore_.resize(event->size());
  needsFullPaint_ = true;
  syncConfiguration();
}

void WindowHost::renderFrame(bool full) {
  if (!isExposed()) return;
  view_->pumpFrame();
  full = full || needsFullPaint_;
  const auto& stats = view_->lastFrame();
  QRect area(QPoint(0, 0), size());
  if (!full) {
    if (!stats.hasDamage) return;
    // Damage at (10.4, 20.7) sized 30.2 by 5.1 gives QRect(10, 20, 33, 8): the origin is floored,
    // the size ceiled, and 2 is added to cover the fractions lost at both edges.
    const Rect d = stats.damage;
    area &= QRect(int(std::floor(d.left)), int(std::floor(d.top)), int(std::ceil(d.width())) + 2,
                  int(std::ceil(d.height())) + 2);
    // Damage wholly outside the window leaves nothing to paint.
    if (area.isEmpty()) return;
  }
  needsFullPaint_ = false;
  const QRegion region(area);
  backingStore_.beginPaint(region);
  {
    // The painter lives in its own scope so that it ends before endPaint.
    QPainter painter(backingStore_.paintDevice());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    // The area is cleared to the background first, so old pixels do not show through transparent
    // widgets.
    painter.fillRect(area, background_);
    view_->composite(painter);
  }
  backingStore_.endPaint();
  backingStore_.flush(region);
  // Counted only when something was actually painted and flushed.
  ++presented_;
}

}  // namespace ui
