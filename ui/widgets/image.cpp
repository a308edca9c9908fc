/*
 * Runs the state of the Image widget: it subscribes to an ImageCache stream for the source and
 * cache size, keeps the last ready image in shown_, reports load or error once per subscription,
 * and steps animated frames with a single-shot QTimer. build shows the current frame, an error
 * widget, or a sized placeholder while loading. Each subscribe must be undone by unsubscribe,
 * because the stream listener and the timer callback both capture this.
 */
#include "ui/widgets/image.h"

#include "ui/widgets/basic_layout.h"
#include "ui/widgets/error_widget.h"
#include "ui/widgets/raw_image.h"

#include <QTimer>

namespace ui {

std::unique_ptr<StateBase> Image::createState() const { return std::make_unique<ImageState>(); }

ImageState::~ImageState() = default;

void ImageState::initState() { subscribe(); }

void ImageState::didUpdateWidget(const Image& old) {
  const Image::Props& p = widget().props;
  // Only a new source or cache size needs a new stream; other prop changes reach build without
  // resubscribing.
  if (p.source == old.props.source && p.cacheWidth == old.props.cacheWidth && p.cacheHeight == old.props.cacheHeight)
    return;
  unsubscribe();
  // With gaplessPlayback the old image stays shown until the new stream is ready; otherwise the
  // placeholder shows meanwhile.
  if (!p.gaplessPlayback) shown_.reset();
  subscribe();
}

void ImageState::dispose() {
  unsubscribe();
  // Destroying the timer ensures its timeout lambda, which captures this, cannot fire after
  // dispose.
  timer_.reset();
}

void ImageState::subscribe() {
  const Image::Props& p = widget().props;
  // Cleared so onLoaded or onError can fire once for the new stream.
  reported_ = false;
  stream_ = ImageCache::instance().resolve(p.source, p.cacheWidth, p.cacheHeight);
  listener_ = stream_->addListener([this] { streamChanged(false); });
  // A stream already done is handled at once, with inBuild true so no setState is called from
  // initState or didUpdateWidget.
  if (stream_->isDone()) streamChanged(true);
}

void ImageState::unsubscribe() {
  if (stream_) stream_->removeListener(listener_);
  stream_.reset();
  listener_ = 0;
  // Stops the old image's animation; the timer itself is kept for reuse.
  if (timer_) timer_->stop();
}

void ImageState::streamChanged(bool inBuild) {
  if (!stream_) return;
  const Image::Props& p = widget().props;
  if (stream_->status() == ImageStream::Status::ready) {
    shown_ = stream_->image();
    // A ready image restarts at its first frame.
    frame_ = 0;
    // reported_ keeps onLoaded from firing twice if the stream signals again after it is done.
    if (!reported_ && p.onLoaded) p.onLoaded(stream_->completedSynchronously());
    scheduleFrame();
  } else if (stream_->status() == ImageStream::Status::failed) {
    shown_.reset();
    if (!reported_ && p.onError) p.onError(stream_->error());
  }
  // Set only once the stream is done, so callbacks stay armed while loading is in progress.
  reported_ = stream_->isDone();
  // Skipped on the subscribe path, where a build follows anyway, and after unmount.
  if (!inBuild && mounted()) setState();
}

void ImageState::scheduleFrame() {
  // Still images need no timer.
  if (!shown_ || !shown_->isAnimated()) return;
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { advanceFrame(); });
  }
  // Browsers show frames with no delay for 100 ms; so do we.
  const int delay = shown_->frames[size_t(frame_)].durationMs;
  // Delays of 10 ms or less become 100 ms: 0 or 10 gives 100, 11 stays 11.
  timer_->start(delay > 10 ? delay : 100);
}

void ImageState::advanceFrame() {
  if (!shown_ || !shown_->isAnimated()) return;
  // Wraps after the last frame: with 3 frames, 0, 1, 2, 0.
  frame_ = (frame_ + 1) % int(shown_->frames.size());
  scheduleFrame();
  if (mounted()) setState();
}

WidgetRef ImageState::build(BuildContext& context) {
  const Image::Props& p = widget().props;
  // An error shows only when no image remains; after a failure shown_ is cleared, so this holds
  // once the stream fails.
  if (stream_ && stream_->status() == ImageStream::Status::failed && !shown_) {
    if (p.errorBuilder) return p.errorBuilder(context, stream_->error());
    return ErrorWidget::create("Image failed to load: " + stream_->error());
  }
  if (shown_) {
    // Clamped, so a frame_ past the end of the list picks the last frame.
    const size_t index = std::min(size_t(frame_), shown_->frames.size() - 1);
    return make<RawImage>({.image = shown_->frames[index].image, .settings = p.settings});
  }
  // Loading: the placeholder (or nothing) in the image's box.
  return make<SizedBox>({.width = p.settings.width, .height = p.settings.height, .child = p.placeholder});
}

}  // namespace ui
