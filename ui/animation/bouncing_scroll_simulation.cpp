/*
 * Builds a scroll motion that either springs straight back from outside the extents, or runs
 * friction inside them. In the second case it hands over to a spring at the moment the friction
 * path reaches the edge it would pass. at picks the part in charge and shifts time to that part's
 * own clock, and x, dx and isDone all delegate through it.
 */
#include "ui/animation/bouncing_scroll_simulation.h"

#include <cmath>

namespace ui {

namespace {

SpringDescription bounceSpring() { return SpringDescription::withDampingRatio(0.5, 100.0, 1.1); }

// Inside the range the fling slows down as a plain fling does.
constexpr double kFrictionDrag = 0.135;

}  // namespace

BouncingScrollSimulation::BouncingScrollSimulation(double position, double velocity, double leading, double trailing,
                                                   Tolerance tol) {
  tolerance = tol;
  if (position < leading) {
    first_ = std::make_unique<SpringSimulation>(bounceSpring(), position, leading, velocity, tol);
    return;
  }
  if (position > trailing) {
    first_ = std::make_unique<SpringSimulation>(bounceSpring(), position, trailing, velocity, tol);
    return;
  }
  auto friction = std::make_unique<FrictionSimulation>(kFrictionDrag, position, velocity, tol);
  const double final = friction->finalX();
  // The spring starts at the edge, aims at that same edge and takes the friction's velocity there,
  // so the motion stays continuous at the hand-off.
  if (velocity > 0 && final > trailing) {
    switchTime_ = friction->timeAtX(trailing);
    spring_ = std::make_unique<SpringSimulation>(bounceSpring(), trailing, trailing, friction->dx(switchTime_), tol);
  } else if (velocity < 0 && final < leading) {
    switchTime_ = friction->timeAtX(leading);
    spring_ = std::make_unique<SpringSimulation>(bounceSpring(), leading, leading, friction->dx(switchTime_), tol);
  }
  // A non-finite crossing time drops the spring, leaving friction alone.
  if (!std::isfinite(switchTime_)) spring_.reset();
  first_ = std::move(friction);
}

const Simulation& BouncingScrollSimulation::at(double time, double& local) const {
  if (spring_ && time > switchTime_) {
    local = time - switchTime_;
    return *spring_;
  }
  local = time;
  return *first_;
}

double BouncingScrollSimulation::x(double time) const {
  double local = 0;
  const Simulation& s = at(time, local);
  return s.x(local);
}

double BouncingScrollSimulation::dx(double time) const {
  double local = 0;
  const Simulation& s = at(time, local);
  return s.dx(local);
}

bool BouncingScrollSimulation::isDone(double time) const {
  double local = 0;
  const Simulation& s = at(time, local);
  // When a spring exists, finished friction is not enough: the spring must be in charge and done.
  return s.isDone(local) && (spring_ == nullptr || &s == spring_.get());
}

}  // namespace ui
