#include "ui/hosts/window_host.h"

#include <QEvent>
#include <QExposeEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace ui {

WindowHost::WindowHost(QWindow* parent)
    : QWindow(parent),
      view_(std::make_unique<ViewRoot>(Size{double(width()), double(height())}, devicePixelRatio(), clock_)),
      backingStore_(this) {
  setSurfaceType(QSurface::RasterSurface);
  view_->scheduler().setOnFrameRequested([this] { requestUpdate(); });
  QObject::connect(this, &QWindow::screenChanged, this, [this](QScreen*) {
    needsFullPaint_ = true;
    syncConfiguration();
  });
}

WindowHost::~WindowHost() {
  // The view (and its widgets) go before the window's own teardown.
  view_->scheduler().setOnFrameRequested(nullptr);
  view_.reset();
}

void WindowHost::setWidget(WidgetRef widget) { view_->setWidget(std::move(widget)); }

void WindowHost::syncConfiguration() {
  view_->setConfiguration({double(width()), double(height())}, devicePixelRatio());
}

bool WindowHost::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::UpdateRequest:
      renderFrame(false);
      return true;
    case QEvent::Close:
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
  if (!isExposed()) return;
  needsFullPaint_ = true;
  syncConfiguration();
  renderFrame(true);
}

void WindowHost::resizeEvent(QResizeEvent* event) {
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
    const Rect d = stats.damage;
    area &= QRect(int(std::floor(d.left)), int(std::floor(d.top)), int(std::ceil(d.width())) + 2,
                  int(std::ceil(d.height())) + 2);
    if (area.isEmpty()) return;
  }
  needsFullPaint_ = false;
  const QRegion region(area);
  backingStore_.beginPaint(region);
  {
    QPainter painter(backingStore_.paintDevice());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    painter.fillRect(area, background_);
    view_->composite(painter);
  }
  backingStore_.endPaint();
  backingStore_.flush(region);
  ++presented_;
}

}  // namespace ui
