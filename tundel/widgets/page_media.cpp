/*
 * Reports the window's media to the session after each frame. Each build of PageMediaState records
 * the MediaQuery data and schedules a post-frame callback. That callback compares the data with
 * what the backend holds and sends updates for brightness, media and size. Before registration
 * completes, the first report sends everything and sizes go out at once; afterwards size changes
 * are debounced through the view's timer queue. dispose resets alive_, and every deferred callback
 * checks it so that none runs against a disposed state.
 */
#include "tundel/widgets/page_media.h"

#include "tundel/backend/tundel_backend.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/animation/ticker.h"
#include "ui/scheduler/frame_scheduler.h"
#include "ui/widgets/layout/sized_box.h"

namespace tundel {
namespace {

// Copies the four edges one by one into the protocol's padding shape.
PaddingData paddingOf(const ui::EdgeInsets& insets) {
  return {.top = insets.top, .right = insets.right, .bottom = insets.bottom, .left = insets.left};
}

class PageMediaState final : public ui::State<PageMedia> {
 public:
  void dispose() override {
    cancelDebounce();
    // Resetting the shared flag expires the weak pointers held by pending post-frame and timer
    // callbacks.
    alive_.reset();
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    media_ = ui::MediaQuery::of(context);
    // Without view services or tickers no callback is scheduled, so this build reports nothing.
    if (const ui::ViewServicesData* services = ui::ViewServices::maybeOf(context); services && services->tickers) {
      services->tickers->scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)](ui::Duration) {
        if (!alive.expired()) report();
      });
    }
    // Takes up no space; the widget exists only for its reports.
    return ui::SizedBox::shrink();
  }

 private:
  void report() {
    TundelBackend* backend = TundelBackend::of(context());
    if (!backend || backend->isDisposed()) return;
    ControlRef page = widget().props.page ? widget().props.page : backend->page();
    const bool ready = backend->isRegistrationCompleted();

    // 1-2. Brightness and media: what differs, and before registration what
    // this widget has not reported yet, so that the registration carries it.
    if (media_.platformBrightness != backend->platformBrightness() || (!ready && !reported_))
      backend->updateBrightness(media_.platformBrightness);
    const PageMediaData media = pageMediaDataOf(media_);
    if (!(media == backend->media()) || (!ready && !reported_)) backend->updateMedia(media, page);
    reported_ = true;

    // 3. The size: at once before registration, debounced afterwards.
    if (media_.size == backend->pageSize()) {
      // The held size already matches, so a pending debounce would only resend it and is dropped.
      cancelDebounce();
      return;
    }
    if (!ready) {
      backend->updatePageSize(media_.size, page);
      return;
    }
    // Each new size restarts the wait; a resize that changes every frame sends only the size it
    // settles on, 100 ms after the last change.
    cancelDebounce();
    ui::TimerQueue* timers = ui::ViewServices::of(context()).timers;
    // With no timer queue the size is sent without a debounce.
    if (!timers) {
      backend->updatePageSize(media_.size, page);
      return;
    }
    // Kept so that cancelDebounce, dispose included, can reach the queue later.
    timers_ = timers;
    debounce_ = timers->start(PageMedia::kResizeDebounce, [this, alive = std::weak_ptr<bool>(alive_)] {
      if (alive.expired()) return;
      // Cleared first, so cancelDebounce never cancels a timer that has already fired.
      debounce_ = 0;
      TundelBackend* backend = TundelBackend::of(context());
      if (!backend || backend->isDisposed()) return;
      // Reads media_ when the timer fires, so it sends the latest size built, and looks up the
      // backend and the page again at that point.
      backend->updatePageSize(media_.size, widget().props.page ? widget().props.page : backend->page());
    });
  }

  void cancelDebounce() {
    // debounce_ at 0 means no timer is pending.
    if (debounce_ && timers_) timers_->cancel(debounce_);
    debounce_ = 0;
  }

  ui::MediaQueryData media_;
  bool reported_ = false;
  ui::TimerQueue* timers_ = nullptr;
  int debounce_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

PageMediaData pageMediaDataOf(const ui::MediaQueryData& media) {
  return {
      .padding = paddingOf(media.padding),
      .viewPadding = paddingOf(media.viewPadding),
      .viewInsets = paddingOf(media.viewInsets),
      .devicePixelRatio = media.devicePixelRatio,
      .orientation = media.orientation() == ui::Orientation::landscape ? "landscape" : "portrait",
      .alwaysUse24HourFormat = media.alwaysUse24HourFormat,
  };
}

std::unique_ptr<ui::StateBase> PageMedia::createState() const { return std::make_unique<PageMediaState>(); }

}  // namespace tundel
