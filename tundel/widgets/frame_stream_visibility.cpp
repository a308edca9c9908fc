/*
 * Follows Qt's application-state signal to track whether the application is visible, and runs a
 * callback when it turns visible again after being hidden.
 */
#include "tundel/widgets/frame_stream_visibility.h"

#include <QGuiApplication>

namespace tundel {

FrameStreamVisibility::FrameStreamVisibility(std::function<void()> onRestored) : onRestored_(std::move(onRestored)) {
  // Without a QGuiApplication no connection is made, and visible_ stays true.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connection_ = QObject::connect(app, &QGuiApplication::applicationStateChanged,
                                   [this](Qt::ApplicationState state) { applicationStateChanged(state); });
}

FrameStreamVisibility::~FrameStreamVisibility() { QObject::disconnect(connection_); }

void FrameStreamVisibility::applicationStateChanged(Qt::ApplicationState state) {
  // Active and inactive both count as visible; every other state counts as hidden.
  const bool visible = state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
  // A switch between active and inactive changes nothing, so onRestored_ runs once for each
  // hidden-to-visible turn.
  if (visible == visible_) return;
  visible_ = visible;
  if (visible_ && onRestored_) onRestored_();
}

}  // namespace tundel
