/*
 * Waits out a delay, then turns the repaint boundary under a global key into PNG bytes: once for a
 * screenshot, or once per delay for an animation. Both coroutines check the weak `alive` flag
 * after every wait, because the page may have been torn down while they were suspended. Both use
 * capture() to find the boundary, settle the pixel ratio and encode the image.
 */
#include "tundel/controls/page_screenshot.h"

#include "ui/framework/build_context.h"
#include "ui/rendering/render_repaint_boundary.h"
#include "ui/widgets/scopes/media_query.h"

#include <QBuffer>
#include <QCoroTimer>
#include <QImage>

namespace tundel {
namespace {

// The boundary's current picture as PNG; empty when there is none.
QByteArray capture(const ui::GlobalKey& key, double pixelRatio) {
  ui::BuildContext* context = key.currentContext();
  if (!context) return {};
  const auto* boundary = dynamic_cast<const ui::RenderRepaintBoundary*>(context->findRenderObject());
  if (!boundary) return {};
  // A ratio of zero or below means the device's ratio, taken from the nearest MediaQuery, else
  // 1.0; e.g. a request of 0 under a MediaQuery ratio of 2 renders at 2.
  if (pixelRatio <= 0) {
    const auto* media = context->getInheritedWidgetOfExactType<ui::MediaQuery>();
    pixelRatio = media ? media->props.data.devicePixelRatio : 1.0;
  }
  const QImage image = boundary->toImage(pixelRatio);
  if (image.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return png;
}

// A zero or negative delay skips the sleep, so the capture follows without a timer.
QCoro::Task<> wait(Duration delay) {
  if (delay.microseconds > 0) co_await QCoro::sleepFor(std::chrono::microseconds(delay.microseconds));
}

}  // namespace

QCoro::Task<Value> takeScreenshot(ui::GlobalKey key, std::weak_ptr<bool> alive, Duration delay, double pixelRatio) {
  co_await wait(delay);
  // Checked after the wait, since the state owning the key may have been disposed while this was
  // suspended.
  if (alive.expired()) co_return Value();
  QByteArray png = capture(key, pixelRatio);
  if (png.isEmpty()) co_return Value();
  co_return Value(Bytes(std::move(png)));
}

QCoro::Task<Value> takeAnimation(ui::GlobalKey key, std::weak_ptr<bool> alive, std::vector<Duration> delays,
                                 double pixelRatio) {
  ValueList frames;
  for (const Duration delay : delays) {
    co_await wait(delay);
    // The frames already taken are returned, not null; the list is empty if the page is gone after
    // the first wait.
    if (alive.expired()) break;
    QByteArray png = capture(key, pixelRatio);
    if (png.isEmpty()) break;
    frames.push_back(Value(Bytes(std::move(png))));
  }
  co_return Value(std::move(frames));
}

}  // namespace tundel
