/*
 * Keeps one scrollable's offset and moves it by jumps, curved animations, pointer-wheel steps,
 * user drags and ballistic runs after a release. Every move goes through setPixels, which asks the
 * physics for the overscroll, stores the rest, notifies listeners and sends update and overscroll
 * notifications. activity_ records which kind of move owns the position, and beginActivity stops a
 * running animation and sends the end and start notifications when it changes. Animations and
 * flings run a Simulation on one AnimationController, whose ticks feed onTick and whose completion
 * feeds onStatus. Moves are bounded by the range only after layout has called
 * applyContentDimensions.
 */
#include "ui/widgets/scrolling/scroll_position.h"

#include "ui/widgets/scrolling/clamping_scroll_physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// An animateTo run as a simulation: `from` to `to` along a curve.
class CurvedMove final : public Simulation {
 public:
  CurvedMove(double from, double to, double seconds, CurveRef curve)
      : from_(from), to_(to), seconds_(seconds), curve_(std::move(curve)) {}
  double x(double t) const override {
    if (t >= seconds_) return to_;
    return from_ + (to_ - from_) * Curve::apply(curve_, t / seconds_);
  }
  double dx(double t) const override {
    // Forward difference over a millisecond; past the end x stays at `to`, so the velocity there
    // is 0.
    const double h = 1e-3;
    return (x(t + h) - x(t)) / h;
  }
  bool isDone(double t) const override { return t >= seconds_; }

 private:
  double from_, to_, seconds_;
  CurveRef curve_;
};

// Unbounded controller limits, so the controller never clamps a simulated pixel value; the physics
// alone decide the bounds.
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

ScrollPosition::ScrollPosition(Options o)
    : physics_(o.physics ? std::move(o.physics) : std::make_shared<const ClampingScrollPhysics>()),
      tickers_(o.tickers), initialPixelsFor_(std::move(o.initialPixelsFor)), axisDirection_(o.axisDirection),
      pixels_(o.initialPixels) {
  // Without tickers there is no controller: animateTo falls back to jumpTo, goBallistic goes idle,
  // and no metrics notification is scheduled.
  if (tickers_) {
    controller_ = std::make_unique<AnimationController>(*tickers_, AnimationController::Options{.value = 0,
                                                                                                .lowerBound = -kInf,
                                                                                                .upperBound = kInf});
    controller_->addListener([this] { onTick(); });
    controller_->addStatusListener([this](AnimationStatus s) { onStatus(s); });
  }
}

ScrollPosition::~ScrollPosition() = default;

ScrollMetrics ScrollPosition::metrics() const {
  return {.minScrollExtent = minExtent_,
          .maxScrollExtent = maxExtent_,
          .pixels = pixels_,
          .viewportDimension = viewport_,
          .axisDirection = axisDirection_};
}

void ScrollPosition::setPhysics(ScrollPhysicsRef physics) {
  // A null physics keeps the current one.
  if (physics) physics_ = std::move(physics);
}

bool ScrollPosition::applyViewportDimension(double viewportDimension) {
  if (hasViewport_ && viewport_ == viewportDimension) return true;
  viewport_ = viewportDimension;
  // initialPixelsFor runs only on the first viewport extent; later resizes keep the offset.
  if (!hasViewport_ && initialPixelsFor_) pixels_ = initialPixelsFor_(viewportDimension);
  hasViewport_ = true;
  if (hasDimensions_) scheduleMetricsNotification();
  return true;
}

bool ScrollPosition::applyContentDimensions(double minScrollExtent, double maxScrollExtent) {
  // Keeps the range non-empty, e.g. min 0 and max -5 become 0 and 0.
  maxScrollExtent = std::max(minScrollExtent, maxScrollExtent);
  const bool changed = !hasDimensions_ || minExtent_ != minScrollExtent || maxExtent_ != maxScrollExtent;
  minExtent_ = minScrollExtent;
  maxExtent_ = maxScrollExtent;
  hasDimensions_ = true;
  if (changed) scheduleMetricsNotification();
  // The content shrank under a resting position: without overscroll it
  // moves into range at once, and the viewport lays out again.
  if (!physics_->allowsOverscroll() && activity_ != Activity::drag && metrics().outOfRange()) {
    if (activity_ != Activity::idle) goIdle();
    pixels_ = std::clamp(pixels_, minExtent_, maxExtent_);
    // False reports that the offset was corrected during layout.
    return false;
  }
  // Bouncing physics at rest and out of range after a change springs back through a zero-velocity
  // ballistic run.
  if (changed && physics_->allowsOverscroll() && activity_ == Activity::idle && metrics().outOfRange()) {
    goBallistic(0);
  }
  return true;
}

void ScrollPosition::scheduleMetricsNotification() {
  // Sent after the frame: listeners may rebuild, which layout must not do.
  if (metricsNotificationPending_ || !tickers_) return;
  metricsNotificationPending_ = true;
  tickers_->scheduler().addPostFrameCallback([weak = self()](Duration) {
    auto self = weak.lock();
    if (!self) return;
    self->metricsNotificationPending_ = false;
    self->send(ScrollMetricsNotification(self->metrics(), weak));
  });
}

double ScrollPosition::setPixels(double value, double velocity) {
  // An unchanged value sends nothing and reports no overscroll.
  if (value == pixels_) return 0;
  const double overscroll = hasDimensions_ ? physics_->applyBoundaryConditions(metrics(), value) : 0;
  const double old = pixels_;
  // With clamping physics, max 100 and value 120, the overscroll is 20, pixels become 100, and
  // both an update and an overscroll notification go out.
  pixels_ = value - overscroll;
  if (pixels_ != old) {
    notifyListeners();
    send(ScrollUpdateNotification(metrics(), self(), pixels_ - old, activity_ == Activity::drag));
  }
  if (overscroll != 0) send(OverscrollNotification(metrics(), self(), overscroll, velocity));
  return overscroll;
}

void ScrollPosition::beginActivity(Activity activity) {
  // Read before activity_ changes, so the end notification closes the previous run.
  const bool wasScrolling = isScrolling();
  if (controller_ && controller_->isAnimating()) controller_->stop();
  activity_ = activity;
  if (wasScrolling) send(ScrollEndNotification(metrics(), self()));
  // A drag's start notification is sent by dragStart, with the drag details.
  if (activity == Activity::idle) updateUserDirection(ScrollDirection::idle);
  else if (activity != Activity::drag) send(ScrollStartNotification(metrics(), self()));
}

void ScrollPosition::updateUserDirection(ScrollDirection direction) {
  if (direction == userDirection_) return;
  userDirection_ = direction;
  send(UserScrollNotification(metrics(), self(), direction));
}

void ScrollPosition::jumpTo(double value) {
  // Without overscroll a jump target is clamped to the range; bouncing physics may land outside it
  // and then springs back below.
  if (hasDimensions_ && !physics_->allowsOverscroll()) value = std::clamp(value, minExtent_, maxExtent_);
  goIdle();
  if (value == pixels_) return;
  if (!hasDimensions_) {
    // Not laid out yet: the first layout starts there.
    pixels_ = value;
    notifyListeners();
    return;
  }
  send(ScrollStartNotification(metrics(), self()));
  setPixels(value);
  send(ScrollEndNotification(metrics(), self()));
  if (physics_->allowsOverscroll() && metrics().outOfRange()) goBallistic(0);
}

void ScrollPosition::animateTo(double value, Duration duration, CurveRef curve) {
  if (hasDimensions_ && !physics_->allowsOverscroll()) value = std::clamp(value, minExtent_, maxExtent_);
  const double seconds = std::chrono::duration<double>(duration).count();
  // Zero duration, no controller or no layout yet all become an immediate jump.
  if (seconds <= 0 || !controller_ || !hasDimensions_) {
    jumpTo(value);
    return;
  }
  if (value == pixels_) {
    goIdle();
    return;
  }
  runSimulation(Activity::animate, std::make_shared<CurvedMove>(pixels_, value, seconds, std::move(curve)));
}

void ScrollPosition::pointerScroll(double delta) {
  if (delta == 0 || !hasDimensions_) return;
  // A wheel step is always clamped to the range, whatever the physics, and is dropped when already
  // at that end.
  const double target = std::clamp(pixels_ + delta, minExtent_, maxExtent_);
  if (target == pixels_) return;
  goIdle();
  updateUserDirection(delta > 0 ? ScrollDirection::reverse : ScrollDirection::forward);
  send(ScrollStartNotification(metrics(), self()));
  setPixels(target);
  send(ScrollEndNotification(metrics(), self()));
  updateUserDirection(ScrollDirection::idle);
}

void ScrollPosition::dragStart(const DragStartDetails& details) {
  beginActivity(Activity::drag);
  send(ScrollStartNotification(metrics(), self(), details));
}

void ScrollPosition::dragUpdate(double delta) {
  // Updates outside a drag, e.g. after another move took over, are ignored.
  if (activity_ != Activity::drag || delta == 0) return;
  // The hand-off may take the whole delta, leaving the content still.
  if (const auto handOff = handOff_.lock()) delta = handOff->takeDelta(metrics(), delta);
  if (delta == 0) return;
  // Content moving towards its end is a "reverse" scroll, as toolkits name it.
  updateUserDirection(delta > 0 ? ScrollDirection::reverse : ScrollDirection::forward);
  // Before layout the raw delta applies, since the physics need metrics.
  const double applied = hasDimensions_ ? physics_->applyPhysicsToUserOffset(metrics(), delta) : delta;
  setPixels(pixels_ + applied);
}

void ScrollPosition::dragEnd(double velocity) {
  if (activity_ != Activity::drag) return;
  // A surface that took the drag settles itself; the content only comes to rest.
  if (const auto handOff = handOff_.lock(); handOff && handOff->takeRelease(metrics(), velocity)) velocity = 0;
  goBallistic(velocity);
}

void ScrollPosition::goBallistic(double velocity) {
  // No layout or no controller means no run; the position simply goes idle.
  std::shared_ptr<Simulation> simulation = hasDimensions_ && controller_
                                               ? physics_->createBallisticSimulation(metrics(), velocity)
                                               : nullptr;
  if (!simulation) {
    goIdle();
    return;
  }
  runSimulation(Activity::ballistic, std::move(simulation));
}

void ScrollPosition::runSimulation(Activity activity, std::shared_ptr<Simulation> simulation) {
  beginActivity(activity);
  // The controller starts from the current offset, so its value and pixels_ agree before the first
  // tick.
  controller_->setValue(pixels_);
  controller_->animateWith(std::move(simulation));
}

void ScrollPosition::goIdle() {
  if (activity_ == Activity::idle) return;
  beginActivity(Activity::idle);
}

void ScrollPosition::onTick() {
  // Ticks arriving after a drag or jump took over are ignored.
  if (activity_ != Activity::ballistic && activity_ != Activity::animate) return;
  const double value = controller_->value();
  const double overscroll = setPixels(value, controller_->velocity());
  // A clamped run that reached an end stops there.
  if (overscroll != 0) goIdle();
}

void ScrollPosition::onStatus(AnimationStatus status) {
  // Only a finished run matters; ticks in between go through onTick.
  if (status != AnimationStatus::completed && status != AnimationStatus::dismissed) return;
  if (activity_ == Activity::animate) {
    // An animation that ends out of range (bouncing physics) springs back.
    goBallistic(0);
  } else if (activity_ == Activity::ballistic) {
    goIdle();
  }
}

}  // namespace ui
