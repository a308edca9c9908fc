/*
 * Builds the state behind GestureDetector. On each build it creates, keeps or drops one recogniser
 * per gesture family, depending on which handlers the props carry, then wraps the child in a
 * Listener. The Listener sends each pointer down to every live recogniser, sends trackpad pan-zoom
 * starts to the scale recogniser, and passes scroll signals on, which a trackpad can turn into a
 * synthetic scale gesture. The gesture binding and timer queue are read from ViewServices during a
 * build and cached, so the scroll-to-scale path does nothing until a build has run.
 */
#include "ui/widgets/input/gesture_detector.h"

#include "ui/framework/view_services.h"
#include "ui/gestures/drag.h"
#include "ui/gestures/long_press.h"
#include "ui/gestures/scale.h"
#include "ui/gestures/tap.h"
#include "ui/widgets/input/listener.h"

#include <cmath>
#include <memory>

namespace ui {

namespace {

// How far a trackpad scroll zooms when it drives a scale gesture.
constexpr double kTrackpadScrollToScale = 1.0 / 200.0;
// How long trackpad scrolling must pause before the synthetic scale gesture ends; each new scroll
// event restarts this wait.
constexpr Duration kTrackpadScaleEndDelay = std::chrono::milliseconds(100);

class GestureDetectorState final : public State<GestureDetector> {
 public:
  WidgetRef build(BuildContext& context) override {
    // Runs on every build, so a recogniser appears or disappears as soon as its handlers are given
    // or removed.
    syncRecognizers(context);
    const auto& p = widget().props;
    const HitTestBehavior behavior = p.behavior.value_or(p.child ? HitTestBehavior::deferToChild
                                                                 : HitTestBehavior::translucent);
    return make<Listener>({
        .onPointerDown = [this](const PointerEvent& e) { addPointer(e); },
        .onPointerPanZoomStart =
            [this](const PointerEvent& e) {
              // Only the scale recogniser takes trackpad pan-zoom; with no scale handler scale_ is
              // null and the event is dropped here.
              if (scale_) scale_->addPointerPanZoom(e);
            },
        .onPointerSignal = [this](const PointerEvent& e) { handleSignal(e); },
        .behavior = behavior,
        .child = p.child,
    });
  }

  void dispose() override {
    // The pending end timer captures this state, so it is cancelled first; timers_ is still null
    // if no build ever ran.
    if (scrollScaleTimer_ && timers_) timers_->cancel(scrollScaleTimer_);
    tap_.reset();
    doubleTap_.reset();
    longPress_.reset();
    vertical_.reset();
    horizontal_.reset();
    pan_.reset();
    scale_.reset();
  }

 private:
  void addPointer(const PointerEvent& e) {
    // A recogniser's callback may rebuild this widget; each pointer goes to
    // the recognisers that exist when it arrives.
    GestureRecognizer* all[] = {tap_.get(),        doubleTap_.get(), longPress_.get(), vertical_.get(),
                                horizontal_.get(), pan_.get(),       scale_.get()};
    for (GestureRecognizer* r : all) {
      if (r) r->addPointer(e);
    }
  }

  // Makes r agree with `wanted`. It drops r when no handler needs it. It creates r with the
  // binding and the extra arguments only when r is missing, and it reapplies the device filter
  // every time. The extra arguments reach only a new recogniser, so callers that need them current
  // also set them afterwards. Returning null lets the caller's if skip copying handlers.
  template <typename R, typename... Args>
  R* ensure(std::unique_ptr<R>& r, bool wanted, GestureBinding& binding, Args... args) {
    if (!wanted) {
      r.reset();
      return nullptr;
    }
    if (!r) r = std::make_unique<R>(binding, args...);
    r->setSupportedDevices(widget().props.supportedDevices);
    return r.get();
  }

  // Every handler of a family is copied, set or empty, so a handler removed from the props is also
  // cleared on a reused recogniser.
  void syncRecognizers(BuildContext& context) {
    const ViewServicesData& services = ViewServices::of(context);
    GestureBinding& binding = *services.gestures;
    binding_ = &binding;
    timers_ = services.timers;
    const auto& p = widget().props;

    if (auto* t = ensure(tap_,
                         p.onTapDown || p.onTapUp || p.onTap || p.onTapCancel || p.onSecondaryTapDown ||
                             p.onSecondaryTapUp || p.onSecondaryTap || p.onSecondaryTapCancel ||
                             p.onTertiaryTapDown || p.onTertiaryTapUp || p.onTertiaryTap || p.onTertiaryTapCancel,
                         binding)) {
      t->onTapDown = p.onTapDown;
      t->onTapUp = p.onTapUp;
      t->onTap = p.onTap;
      t->onTapCancel = p.onTapCancel;
      t->onSecondaryTapDown = p.onSecondaryTapDown;
      t->onSecondaryTapUp = p.onSecondaryTapUp;
      t->onSecondaryTap = p.onSecondaryTap;
      t->onSecondaryTapCancel = p.onSecondaryTapCancel;
      t->onTertiaryTapDown = p.onTertiaryTapDown;
      t->onTertiaryTapUp = p.onTertiaryTapUp;
      t->onTertiaryTap = p.onTertiaryTap;
      t->onTertiaryTapCancel = p.onTertiaryTapCancel;
    }
    if (auto* d = ensure(doubleTap_, bool(p.onDoubleTapDown || p.onDoubleTap || p.onDoubleTapCancel), binding)) {
      d->onDoubleTapDown = p.onDoubleTapDown;
      d->onDoubleTap = p.onDoubleTap;
      d->onDoubleTapCancel = p.onDoubleTapCancel;
    }
    LongPressGestureRecognizer::Callbacks primary{p.onLongPressDown,  p.onLongPressCancel,     p.onLongPress,
                                                  p.onLongPressStart, p.onLongPressMoveUpdate, p.onLongPressUp,
                                                  p.onLongPressEnd};
    LongPressGestureRecognizer::Callbacks secondary{p.onSecondaryLongPressDown,       p.onSecondaryLongPressCancel,
                                                    p.onSecondaryLongPress,           p.onSecondaryLongPressStart,
                                                    p.onSecondaryLongPressMoveUpdate, p.onSecondaryLongPressUp,
                                                    p.onSecondaryLongPressEnd};
    LongPressGestureRecognizer::Callbacks tertiary{p.onTertiaryLongPressDown,       p.onTertiaryLongPressCancel,
                                                   p.onTertiaryLongPress,           p.onTertiaryLongPressStart,
                                                   p.onTertiaryLongPressMoveUpdate, p.onTertiaryLongPressUp,
                                                   p.onTertiaryLongPressEnd};
    // One recogniser serves all three buttons; it exists when any button has any long-press
    // handler.
    if (auto* l = ensure(longPress_, primary.any() || secondary.any() || tertiary.any(), binding,
                         p.longPressDuration)) {
      // A reused recogniser does not see the constructor argument, so the duration is set again on
      // every build.
      l->setDuration(p.longPressDuration);
      l->primary = primary;
      l->secondary = secondary;
      l->tertiary = tertiary;
    }
    // The three drag recognisers share this wiring and differ only by the axis given at creation.
    auto syncDrag = [&](std::unique_ptr<DragGestureRecognizer>& r, DragAxis axis, const auto& down, const auto& start,
                        const auto& update, const auto& end, const auto& cancel) {
      if (auto* d = ensure(r, bool(down || start || update || end || cancel), binding, axis)) {
        d->onDown = down;
        d->onStart = start;
        d->onUpdate = update;
        d->onEnd = end;
        d->onCancel = cancel;
      }
    };
    syncDrag(vertical_, DragAxis::vertical, p.onVerticalDragDown, p.onVerticalDragStart, p.onVerticalDragUpdate,
             p.onVerticalDragEnd, p.onVerticalDragCancel);
    syncDrag(horizontal_, DragAxis::horizontal, p.onHorizontalDragDown, p.onHorizontalDragStart,
             p.onHorizontalDragUpdate, p.onHorizontalDragEnd, p.onHorizontalDragCancel);
    syncDrag(pan_, DragAxis::free, p.onPanDown, p.onPanStart, p.onPanUpdate, p.onPanEnd, p.onPanCancel);
    if (auto* s = ensure(scale_, bool(p.onScaleStart || p.onScaleUpdate || p.onScaleEnd), binding)) {
      s->onStart = p.onScaleStart;
      s->onUpdate = p.onScaleUpdate;
      s->onEnd = p.onScaleEnd;
    }
  }

  // A trackpad scroll as a zoom: down scrolls zoom out, up scrolls zoom in,
  // and the gesture ends once the scrolling pauses. Claimed through the
  // signal resolver, so an enclosing scroller does not scroll as well.
  void handleSignal(const PointerEvent& e) {
    const auto& p = widget().props;
    // Needs the opt-in flag, a trackpad, and a completed build, because timers_ and binding_ are
    // set in syncRecognizers.
    if (!p.trackpadScrollCausesScale || e.kind != PointerDeviceKind::trackpad || !timers_ || !binding_) return;
    if (!(p.onScaleStart || p.onScaleUpdate || p.onScaleEnd)) return;
    // Registers with the signal resolver instead of acting directly, so the resolver decides which
    // single handler gets this scroll.
    binding_->signalResolver().registerHandler(e, [this](const PointerEvent& ev) { scaleFromScroll(ev); });
  }

  // Accumulates the zoom by multiplication. Each event multiplies scrollScale_ by exp(-dy/200): dy
  // = 100 gives exp(-0.5), about 0.61, a zoom out. A following dy = -100 brings the scale back to
  // exactly 1.0, so equal and opposite scrolls cancel.
  void scaleFromScroll(const PointerEvent& e) {
    const auto& p = widget().props;
    if (!scrollScaling_) {
      scrollScaling_ = true;
      scrollScale_ = 1.0;
      // The global focal point stays at the first event's position for the whole gesture, while
      // the local focal point follows each event.
      scrollFocal_ = e.position;
      if (p.onScaleStart) p.onScaleStart({e.position, e.localPosition, 1, e.timeStamp, e.kind});
    }
    scrollScale_ *= std::exp(-e.scrollDelta.dy * kTrackpadScrollToScale);
    if (p.onScaleUpdate) {
      ScaleUpdateDetails d;
      d.focalPoint = scrollFocal_;
      d.localFocalPoint = e.localPosition;
      d.scale = d.horizontalScale = d.verticalScale = scrollScale_;
      d.pointerCount = 1;
      d.sourceTimeStamp = e.timeStamp;
      p.onScaleUpdate(d);
    }
    // Restarting the timer on every event means the end fires only 100 ms after the last scroll.
    if (scrollScaleTimer_) timers_->cancel(scrollScaleTimer_);
    scrollScaleTimer_ = timers_->start(kTrackpadScaleEndDelay, [this] {
      // Reset before onScaleEnd runs, so the next scroll starts a fresh gesture at scale 1.0.
      scrollScaleTimer_ = 0;
      scrollScaling_ = false;
      if (widget().props.onScaleEnd) widget().props.onScaleEnd({{}, 0.0, 1});
    });
  }

  // Each recogniser is null while its family has no handler, which keeps that gesture out of the
  // arena.
  std::unique_ptr<TapGestureRecognizer> tap_;
  std::unique_ptr<DoubleTapGestureRecognizer> doubleTap_;
  std::unique_ptr<LongPressGestureRecognizer> longPress_;
  std::unique_ptr<DragGestureRecognizer> vertical_;
  std::unique_ptr<DragGestureRecognizer> horizontal_;
  std::unique_ptr<DragGestureRecognizer> pan_;
  std::unique_ptr<ScaleGestureRecognizer> scale_;
  GestureBinding* binding_ = nullptr;
  TimerQueue* timers_ = nullptr;
  // Synthetic trackpad scale state: whether a gesture is running, its accumulated scale, its fixed
  // focal point, and the id of the pending end timer (0 when none).
  bool scrollScaling_ = false;
  double scrollScale_ = 1.0;
  Offset scrollFocal_ = {};
  int scrollScaleTimer_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> GestureDetector::createState() const { return std::make_unique<GestureDetectorState>(); }

}  // namespace ui
