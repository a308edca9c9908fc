/*
 * Drives a value between two bounds from ticker callbacks. Each run builds a Simulation
 * (interpolation, repeat, spring or one passed in) and hands it to startSimulation. On each tick,
 * tick samples that simulation at the elapsed seconds, clamps the result and stops once it reports
 * done. direction_ decides whether a finished or instant run reports completed or dismissed.
 * checkStatusChanged reports a status to status listeners only when it differs from the last one
 * reported.
 */
#include "ui/animation/animation_controller.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Seconds as a double, the unit every simulation here takes: 250 ms becomes 0.25.
double seconds(Duration d) { return std::chrono::duration<double>(d).count(); }

// From begin to end over a duration along a curve.
class InterpolationSimulation final : public Simulation {
 public:
  InterpolationSimulation(double begin, double end, Duration duration, CurveRef curve)
      : begin_(begin), end_(end), duration_(seconds(duration)), curve_(std::move(curve)) {}
  double x(double t) const override {
    // p is progress through the run: begin 0.2, end 1, duration 0.5 s and t 0.25 give p 0.5 and
    // 0.2 + 0.8 * curve(0.5). A zero duration gives p 1, so x is the end value at once.
    const double p = duration_ > 0 ? std::clamp(t / duration_, 0.0, 1.0) : 1.0;
    if (p == 0) return begin_;
    if (p == 1) return end_;
    return begin_ + (end_ - begin_) * Curve::apply(curve_, p);
  }
  double dx(double t) const override {
    // Central difference over 1 ms either side of t; samples outside the run read as begin or end
    // because x clamps p.
    const double e = 1e-3;
    return (x(t + e) - x(t - e)) / (2 * e);
  }
  bool isDone(double t) const override { return t >= duration_; }

 private:
  double begin_, end_, duration_;
  CurveRef curve_;
};

// Loops between min and max, optionally back and forth, a number of times.
class RepeatingSimulation final : public Simulation {
 public:
  // period_ is at least 1e-6 s so the divisions by it stay finite. initialT_ starts the loop where
  // initial lies: min 0, max 1, initial 0.25 and a 2 s period give 0.5 s.
  RepeatingSimulation(double initial, double min, double max, bool reverse, Duration period, std::optional<int> count,
                      std::function<void(bool reversing)> onDirection)
      : min_(min), max_(max), reverse_(reverse), period_(std::max(seconds(period), 1e-6)), count_(count),
        onDirection_(std::move(onDirection)) {
    // Start part way through a period when the value is already inside.
    initialT_ = max > min ? (std::clamp(initial, min, max) - min) / (max - min) * period_ : 0;
  }
  double x(double t) const override {
    const double total = t + initialT_;
    if (count_ && total >= *count_ * period_) return endValue();
    const double cycles = total / period_;
    const double frac = cycles - std::floor(cycles);
    // With reverse, each odd-numbered period runs from max down to min; cycles 1.3 lies in period
    // 1 and goes down.
    const bool backwards = reverse_ && (int(std::floor(cycles)) % 2 == 1);
    // onDirection_ fires only when the leg changes, not on every call, which is why lastBackwards_
    // is mutable in a const method.
    if (onDirection_ && backwards != lastBackwards_) {
      lastBackwards_ = backwards;
      onDirection_(backwards);
    }
    return backwards ? max_ - (max_ - min_) * frac : min_ + (max_ - min_) * frac;
  }
  double dx(double) const override { return (max_ - min_) / period_; }
  // Uses the same threshold as x, so being done and resting at endValue coincide; with no count it
  // never finishes.
  bool isDone(double t) const override { return count_ && t + initialT_ >= *count_ * period_; }

 private:
  // With reverse, an even count ends after a downward leg, at min; count 3 ends at max.
  double endValue() const { return reverse_ && *count_ % 2 == 0 ? min_ : max_; }
  double min_, max_;
  bool reverse_;
  double period_;
  std::optional<int> count_;
  std::function<void(bool)> onDirection_;
  double initialT_ = 0;
  mutable bool lastBackwards_ = false;
};

}  // namespace

// upperBound_ is raised to lowerBound_ if given below it.
AnimationController::AnimationController(TickerHost& tickers, Options o)
    : ticker_(tickers, [this](Duration elapsed) { tick(elapsed); }),
      value_(std::clamp(o.value, o.lowerBound, o.upperBound)), duration_(o.duration),
      reverseDuration_(o.reverseDuration), lowerBound_(o.lowerBound),
      upperBound_(std::max(o.lowerBound, o.upperBound)) {
  // Completed only at the upper bound of a non-empty range; equal bounds start dismissed.
  // lastReportedStatus_ matches so the first check announces nothing.
  status_ = value_ == upperBound_ && upperBound_ != lowerBound_ ? AnimationStatus::completed
                                                                : AnimationStatus::dismissed;
  lastReportedStatus_ = status_;
}

AnimationController::~AnimationController() = default;

double AnimationController::velocity() const {
  // Zero while the ticker is idle; otherwise the simulation's slope at the last tick time, in
  // units per second.
  if (!isAnimating() || !simulation_) return 0.0;
  return simulation_->dx(lastElapsed_);
}

void AnimationController::setValue(double value) {
  stop();
  value_ = std::clamp(value, lowerBound_, upperBound_);
  // A value strictly between the bounds takes its status from direction_, so forward(from) reports
  // forward because direction_ is set before setValue runs.
  if (value_ == lowerBound_) status_ = AnimationStatus::dismissed;
  else if (value_ == upperBound_) status_ = AnimationStatus::completed;
  else status_ = direction_ == Direction::forward ? AnimationStatus::forward : AnimationStatus::reverse;
  notifyListeners();
  checkStatusChanged();
}

void AnimationController::forward(std::optional<double> from) {
  direction_ = Direction::forward;
  if (from) setValue(*from);
  animateToInternal(upperBound_, std::nullopt, Curves::linear);
}

void AnimationController::reverse(std::optional<double> from) {
  direction_ = Direction::reverse;
  if (from) setValue(*from);
  animateToInternal(lowerBound_, std::nullopt, Curves::linear);
}

void AnimationController::animateTo(double target, std::optional<Duration> duration, CurveRef curve) {
  direction_ = Direction::forward;
  animateToInternal(target, duration, std::move(curve));
}

void AnimationController::animateBack(double target, std::optional<Duration> duration, CurveRef curve) {
  direction_ = Direction::reverse;
  animateToInternal(target, duration, std::move(curve));
}

void AnimationController::animateToInternal(double target, std::optional<Duration> duration, CurveRef curve) {
  target = std::clamp(target, lowerBound_, upperBound_);
  Duration d{0};
  if (duration) {
    d = *duration;
  } else {
    // The share of the full run that the remaining distance is.
    const double range = upperBound_ - lowerBound_;
    // Range 1, value 0.25, target 1 and a 400 ms duration give 300 ms. The reverse duration
    // replaces the full one only for reverse runs.
    const double remaining = range > 0 ? std::abs(target - value_) / range : 0.0;
    const Duration full = direction_ == Direction::reverse && reverseDuration_ ? *reverseDuration_ : duration_;
    d = std::chrono::duration_cast<Duration>(full * remaining);
  }
  stop();
  // The status here follows direction_, not the target, so animateTo(0.5) with no distance reports
  // completed.
  if (d <= Duration{0} || target == value_) {
    // Nothing to animate: jump there and report the end.
    if (value_ != target) {
      value_ = target;
      notifyListeners();
    }
    status_ = direction_ == Direction::forward ? AnimationStatus::completed : AnimationStatus::dismissed;
    checkStatusChanged();
    return;
  }
  startSimulation(std::make_shared<InterpolationSimulation>(value_, target, d, std::move(curve)));
}

void AnimationController::repeat(std::optional<double> min, std::optional<double> max, bool reverse,
                                 std::optional<Duration> period, std::optional<int> count) {
  // hi is clamped between lo and the upper bound, so a min above max gives a zero-length loop.
  const double lo = std::clamp(min.value_or(lowerBound_), lowerBound_, upperBound_);
  const double hi = std::clamp(max.value_or(upperBound_), lo, upperBound_);
  // A non-positive count returns before stop(), leaving any current run going.
  if (count && *count <= 0) return;
  stop();
  direction_ = Direction::forward;
  startSimulation(std::make_shared<RepeatingSimulation>(value_, lo, hi, reverse, period.value_or(duration_), count,
                                                        [this](bool backwards) {
                                                          direction_ = backwards ? Direction::reverse
                                                                                 : Direction::forward;
                                                          status_ = backwards ? AnimationStatus::reverse
                                                                              : AnimationStatus::forward;
                                                        }));
}

void AnimationController::fling(double velocity, std::optional<SpringDescription> spring) {
  direction_ = velocity < 0 ? Direction::reverse : Direction::forward;
  Tolerance tol;
  tol.velocity = std::numeric_limits<double>::infinity();
  tol.distance = 0.01;
  // The spring aims tol.distance past the bound it heads for; tick clamps every value back inside
  // the bounds. Zero velocity counts as forward.
  const double target = velocity < 0 ? lowerBound_ - tol.distance : upperBound_ + tol.distance;
  auto sim = std::make_shared<SpringSimulation>(spring.value_or(SpringDescription::withDampingRatio(1.0, 500.0)),
                                                value_, target, velocity, tol);
  stop();
  startSimulation(std::make_shared<ClampedSimulation>(sim, lowerBound_, upperBound_));
}

void AnimationController::animateWith(std::shared_ptr<Simulation> simulation) {
  stop();
  direction_ = Direction::forward;
  startSimulation(std::move(simulation));
}

void AnimationController::startSimulation(std::shared_ptr<Simulation> simulation) {
  simulation_ = std::move(simulation);
  lastElapsed_ = 0;
  // Value listeners are not notified here; they hear the value on the first tick. The status is
  // reported after the ticker starts, so status listeners see isAnimating true.
  value_ = std::clamp(simulation_->x(0), lowerBound_, upperBound_);
  ticker_.start();
  status_ = direction_ == Direction::forward ? AnimationStatus::forward : AnimationStatus::reverse;
  checkStatusChanged();
}

void AnimationController::stop() {
  ticker_.stop();
  simulation_.reset();
}

void AnimationController::tick(Duration elapsed) {
  if (!simulation_) return;
  const double t = seconds(elapsed);
  lastElapsed_ = t;
  // The local copy keeps the simulation alive for the rest of this tick after stop() releases
  // simulation_.
  std::shared_ptr<Simulation> sim = simulation_;
  value_ = std::clamp(sim->x(t), lowerBound_, upperBound_);
  // stop() runs before listeners are notified, so on the final tick they already see isAnimating
  // false.
  if (sim->isDone(t)) {
    status_ = direction_ == Direction::forward ? AnimationStatus::completed : AnimationStatus::dismissed;
    stop();
  }
  notifyListeners();
  checkStatusChanged();
}

void AnimationController::checkStatusChanged() {
  // Repeated equal statuses are dropped: calling forward() twice in a row reports forward once.
  if (status_ == lastReportedStatus_) return;
  lastReportedStatus_ = status_;
  notifyStatusListeners(status_);
}

}  // namespace ui
