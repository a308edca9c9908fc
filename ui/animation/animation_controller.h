// The animation driver: a value between lower and upper bounds (0..1 by
// default) moved by a ticker. forward / reverse run over the duration (or
// the reverse duration), animateTo goes to a target, repeat loops, fling
// springs to a bound with a velocity, animateWith follows any simulation.
// Listeners hear every value change; status listeners hear direction and
// completion changes.
// Next: tween.h (mapping the value), ui/widgets/animation/implicitly_animated.h.
#pragma once

#include "ui/animation/animation.h"
#include "ui/animation/simulation.h"
#include "ui/animation/ticker.h"

#include <optional>

namespace ui {

class AnimationController final : public Animation<double> {
 public:
  struct Options {
    double value = 0.0;
    Duration duration{0};
    std::optional<Duration> reverseDuration = {};
    double lowerBound = 0.0;
    double upperBound = 1.0;
  };
  AnimationController(TickerHost& tickers, Options options);
  ~AnimationController() override;

  double value() const override { return value_; }
  AnimationStatus status() const override { return status_; }
  // Jumps to a value (clamped), stopping any run; status follows the bounds.
  void setValue(double value);
  // Back to the lower bound.
  void reset() { setValue(lowerBound_); }
  double velocity() const;
  bool isAnimating() const { return ticker_.isActive(); }
  double lowerBound() const { return lowerBound_; }
  double upperBound() const { return upperBound_; }
  Duration duration() const { return duration_; }
  void setDuration(Duration d) { duration_ = d; }
  void setReverseDuration(std::optional<Duration> d) { reverseDuration_ = d; }

  void forward(std::optional<double> from = {});
  void reverse(std::optional<double> from = {});
  // To `target` over `duration` (default: the part of the full duration
  // the distance covers), through `curve`.
  void animateTo(double target, std::optional<Duration> duration = {}, CurveRef curve = Curves::linear);
  void animateBack(double target, std::optional<Duration> duration = {}, CurveRef curve = Curves::linear);
  // Loops between min and max (the bounds by default), `count` times or forever.
  void repeat(std::optional<double> min = {}, std::optional<double> max = {}, bool reverse = false,
              std::optional<Duration> period = {}, std::optional<int> count = {});
  // Springs to the upper bound (velocity > 0) or the lower one, starting
  // with `velocity` units per second.
  void fling(double velocity = 1.0, std::optional<SpringDescription> spring = {});
  void animateWith(std::shared_ptr<Simulation> simulation);
  // Stops where it is; status stays as it was (no completion).
  void stop();

 private:
  enum class Direction { forward, reverse };
  void animateToInternal(double target, std::optional<Duration> duration, CurveRef curve);
  void startSimulation(std::shared_ptr<Simulation> simulation);
  void tick(Duration elapsed);
  void checkStatusChanged();

  Ticker ticker_;
  double value_;
  Duration duration_;
  std::optional<Duration> reverseDuration_;
  double lowerBound_;
  double upperBound_;
  Direction direction_ = Direction::forward;
  AnimationStatus status_ = AnimationStatus::dismissed;
  AnimationStatus lastReportedStatus_ = AnimationStatus::dismissed;
  std::shared_ptr<Simulation> simulation_;
  double lastElapsed_ = 0;
};

}  // namespace ui
