// FrameStreamVisibility: what frame-stream controls (raw images, raster
// charts) share — whether the application is visible, so that frames
// arriving while it is hidden are kept rather than decoded, and the release
// of frames that have just been replaced. Read next:
// tundel/controls/raw_image_control.h.
#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <vector>

namespace tundel {

class FrameStreamVisibility {
 public:
  // Follows the application's state from now on; `onRestored` runs when it
  // becomes visible again after being hidden.
  explicit FrameStreamVisibility(std::function<void()> onRestored);
  ~FrameStreamVisibility();
  FrameStreamVisibility(const FrameStreamVisibility&) = delete;
  FrameStreamVisibility& operator=(const FrameStreamVisibility&) = delete;

  // Visible while active or inactive, and before any state is known.
  bool visible() const { return visible_; }
  // The application's state changed (Qt reports it; tests call it).
  void applicationStateChanged(Qt::ApplicationState state);

  // Releases decoded frames that were just replaced.
  static void disposeReplaced(QImage& image) { image = QImage(); }
  static void disposeReplacedAll(std::vector<QImage>& images) { images.clear(); }

 private:
  std::function<void()> onRestored_;
  QMetaObject::Connection connection_;
  bool visible_ = true;
};

}  // namespace tundel
