/*
 * Shows an image resolved through the shared image cache, switching between a placeholder, the
 * decoded image and an error widget as its stream reports progress. subscribe() resolves a stream
 * for the current source and cache size and listens to it. streamChanged() copies the result into
 * shown_ and fires onLoaded or onError once per source. build() chooses what to show from stream_
 * and shown_. Animated frames advance by a timer that starts a ticker, so each frame waits for its
 * delay and then for the next view frame.
 */
#include "ui/widgets/images/image.h"

#include "ui/framework/error_widget.h"
#include "ui/widgets/images/raw_image.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/semantics/exclude_semantics.h"
#include "ui/widgets/semantics/semantics.h"

#include "ui/animation/ticker.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"

namespace ui {

std::unique_ptr<StateBase> Image::createState() const { return std::make_unique<ImageState>(); }

ImageState::~ImageState() = default;

void ImageState::initState() { subscribe(); }

void ImageState::didUpdateWidget(const Image& old) {
  const Image::Props& p = widget().props;
  // Only a new source or cache size needs a new stream; any other prop change just rebuilds with
  // the current image.
  if (p.source == old.props.source && p.cacheWidth == old.props.cacheWidth && p.cacheHeight == old.props.cacheHeight)
    return;
  unsubscribe();
  // With gaplessPlayback the old image stays in shown_ until the new stream is ready.
  if (!p.gaplessPlayback) shown_.reset();
  subscribe();
}

void ImageState::dispose() {
  unsubscribe();
  frameTicker_.reset();
}

void ImageState::subscribe() {
  const Image::Props& p = widget().props;
  // Cleared for each source so that onLoaded or onError fire once for the new stream.
  reported_ = false;
  stream_ = ImageCache::instance().resolve(p.source, p.cacheWidth, p.cacheHeight);
  listener_ = stream_->addListener([this] { streamChanged(false); });
  // A stream that has already finished is applied at once; passing true means no setState is
  // requested from inside initState or didUpdateWidget.
  if (stream_->isDone()) streamChanged(true);
}

void ImageState::unsubscribe() {
  // The listener is removed before the stream is dropped, so the old stream cannot call back into
  // this state.
  if (stream_) stream_->removeListener(listener_);
  stream_.reset();
  listener_ = 0;
  stopFrameClock();
}

void ImageState::stopFrameClock() {
  if (frameTimer_ && services_) services_->timers->cancel(frameTimer_);
  frameTimer_ = 0;
  if (frameTicker_) frameTicker_->stop();
}

void ImageState::streamChanged(bool inBuild) {
  if (!stream_) return;
  const Image::Props& p = widget().props;
  if (stream_->status() == ImageStream::Status::ready) {
    shown_ = stream_->image();
    frame_ = 0;
    if (!reported_ && p.onLoaded) p.onLoaded(stream_->completedSynchronously());
    scheduleFrame();
  } else if (stream_->status() == ImageStream::Status::failed) {
    shown_.reset();
    if (!reported_ && p.onError) p.onError(stream_->error());
  }
  // Latches once the stream is done, so later notifications from the same stream skip the
  // callbacks.
  reported_ = stream_->isDone();
  if (!inBuild && mounted()) setState();
}

void ImageState::scheduleFrame() {
  if (!shown_ || !shown_->isAnimated()) return;
  if (!services_) services_ = ViewServices::maybeOf(context());
  if (!services_ || !services_->timers || !services_->tickers) return;  // outside a view: the first frame stays
  stopFrameClock();
  if (!frameTicker_) {
    // The next frame shows once the delay is over and the view draws a
    // frame, so an animation pauses while the window is hidden.
    frameTicker_ = std::make_unique<Ticker>(*services_->tickers, [this](Duration) {
      frameTicker_->stop();
      advanceFrame();
    });
  }
  // Browsers show frames with no delay for 100 ms; so do we.
  const int delay = shown_->frames[size_t(frame_)].durationMs;
  // A delay of 10 ms or less becomes 100 ms, so a 0 ms or 10 ms frame waits 100 ms and a 40 ms
  // frame waits 40 ms. The timer only starts the ticker, and the frame advances in the ticker's
  // callback.
  frameTimer_ = services_->timers->start(std::chrono::milliseconds(delay > 10 ? delay : 100), [this] {
    frameTimer_ = 0;
    frameTicker_->start();
  });
}

void ImageState::advanceFrame() {
  if (!shown_ || !shown_->isAnimated()) return;
  // Wraps after the last frame: with 3 frames, index 2 becomes 0.
  frame_ = (frame_ + 1) % int(shown_->frames.size());
  scheduleFrame();
  if (mounted()) setState();
}

WidgetRef ImageState::build(BuildContext& context) {
  const Image::Props& p = widget().props;
  WidgetRef content;
  if (stream_ && stream_->status() == ImageStream::Status::failed && !shown_) {
    content = p.errorBuilder ? p.errorBuilder(context, stream_->error())
                             : ErrorWidget::create("Image failed to load: " + stream_->error());
  } else if (shown_) {
    // Clamped so that the index stays within shown_'s frame list.
    const size_t index = std::min(size_t(frame_), shown_->frames.size() - 1);
    content = make<RawImage>({.image = shown_->frames[index].image, .settings = p.settings});
  } else {
    // Loading: the placeholder (or nothing) in the image's box.
    content = make<SizedBox>({.width = p.settings.width, .height = p.settings.height, .child = p.placeholder});
  }
  // A labelled image is a node of its own; an excluded one says nothing.
  const SemanticsScope scope = p.semanticsLabel.empty() ? SemanticsScope::partOfNearest : SemanticsScope::container;
  return make<ExcludeSemantics>(
      {.excluding = p.excludeFromSemantics,
       .child = withSemantics(std::move(content), {.label = p.semanticsLabel, .image = true}, scope)});
}

}  // namespace ui
