/*
 * Closed-form motions that can be evaluated at any time t without stepping. Friction decays
 * velocity geometrically, and the spring picks one of three solution forms from its discriminant
 * once, in the constructor. relative() and relativeVelocity() then evaluate that form and its
 * derivative. The clamped one forwards to a shared inner simulation.
 */
#include "ui/animation/simulation.h"

#include <algorithm>
#include <cmath>

namespace ui {

FrictionSimulation::FrictionSimulation(double drag, double position, double velocity, Tolerance tol)
    : drag_(std::clamp(drag, 1e-9, 1.0 - 1e-9)), dragLog_(std::log(drag_)), x_(position), v_(velocity) {
  tolerance = tol;
}

FrictionSimulation FrictionSimulation::through(double startPosition, double endPosition, double startVelocity,
                                               double endVelocity) {
  // Solve for the drag that takes startVelocity to endVelocity over the distance.
  const double distance = endPosition - startPosition;
  double drag = 0.5;
  if (distance != 0 && startVelocity != endVelocity) {
    // x(t) - x0 = (v(t) - v0) / ln(drag), so ln(drag) = (v1 - v0) / distance. For example, 0 to
    // 100 with velocity 200 down to 0 gives drag = e^-2 ≈ 0.135.
    drag = std::exp(-(startVelocity - endVelocity) / distance);
  }
  Tolerance tol;
  // isDone fires once the speed drops below the end speed, which is where the solved path meets
  // endPosition.
  tol.velocity = std::abs(endVelocity);
  return FrictionSimulation(drag, startPosition, startVelocity, tol);
}

// This is the integral of v0·drag^t from 0 to t. Since dragLog_ < 0, it approaches finalX as t
// grows.
double FrictionSimulation::x(double t) const { return x_ + v_ * std::pow(drag_, t) / dragLog_ - v_ / dragLog_; }
double FrictionSimulation::dx(double t) const { return v_ * std::pow(drag_, t); }
bool FrictionSimulation::isDone(double t) const { return std::abs(dx(t)) < tolerance.velocity; }
// For example, drag 0.5 and v 100 rest about 144.3 past x_.
double FrictionSimulation::finalX() const { return x_ - v_ / dragLog_; }

double FrictionSimulation::timeAtX(double x) const {
  // This check comes before the velocity test, so a still simulation is at its own start at time
  // 0.
  if (x == x_) return 0.0;
  // The target must lie between the start and finalX in the direction of motion; no finite time
  // reaches any other position.
  if (v_ == 0 || (v_ > 0 ? (x < x_ || x > finalX()) : (x > x_ || x < finalX()))) {
    return std::numeric_limits<double>::infinity();
  }
  // This inverts x(t): drag^t = dragLog·(x - x0)/v + 1.
  return std::log(dragLog_ * (x - x_) / v_ + 1.0) / dragLog_;
}

SpringDescription SpringDescription::withDampingRatio(double mass, double stiffness, double ratio) {
  // A ratio of 1 makes damping² equal 4·mass·stiffness. For example, mass 1 and stiffness 100 give
  // damping 20, which is the defaults' critical case.
  return {mass, stiffness, ratio * 2.0 * std::sqrt(mass * stiffness)};
}

SpringSimulation::SpringSimulation(SpringDescription s, double start, double end, double velocity, Tolerance tol)
    : end_(end) {
  tolerance = tol;
  // The solution tracks the offset from end, so relative(0) is this distance, and
  // relativeVelocity(0) is the given velocity.
  const double distance = start - end;
  // The discriminant of m·r² + c·r + k chooses the form: repeated root, two real roots, or an
  // oscillation at frequency w_. Each branch solves c1_ and c2_ from f(0) = distance and f'(0) =
  // velocity.
  const double cmk = s.damping * s.damping - 4 * s.mass * s.stiffness;
  if (std::abs(cmk) < 1e-9) {
    kind_ = Kind::critical;
    r1_ = -s.damping / (2.0 * s.mass);
    c1_ = distance;
    c2_ = velocity - r1_ * distance;
  } else if (cmk > 0) {
    kind_ = Kind::over;
    r1_ = (-s.damping - std::sqrt(cmk)) / (2.0 * s.mass);
    r2_ = (-s.damping + std::sqrt(cmk)) / (2.0 * s.mass);
    c2_ = (velocity - r1_ * distance) / (r2_ - r1_);
    c1_ = distance - c2_;
  } else {
    kind_ = Kind::under;
    w_ = std::sqrt(4.0 * s.mass * s.stiffness - s.damping * s.damping) / (2.0 * s.mass);
    r1_ = -s.damping / (2.0 * s.mass);
    c1_ = distance;
    c2_ = (velocity - r1_ * distance) / w_;
  }
}

double SpringSimulation::relative(double t) const {
  switch (kind_) {
    case Kind::critical: return (c1_ + c2_ * t) * std::exp(r1_ * t);
    case Kind::over: return c1_ * std::exp(r1_ * t) + c2_ * std::exp(r2_ * t);
    case Kind::under: return std::exp(r1_ * t) * (c1_ * std::cos(w_ * t) + c2_ * std::sin(w_ * t));
  }
  return 0;
}

double SpringSimulation::relativeVelocity(double t) const {
  switch (kind_) {
    case Kind::critical: {
      const double power = std::exp(r1_ * t);
      return r1_ * (c1_ + c2_ * t) * power + c2_ * power;
    }
    case Kind::over: return c1_ * r1_ * std::exp(r1_ * t) + c2_ * r2_ * std::exp(r2_ * t);
    case Kind::under: {
      const double power = std::exp(r1_ * t);
      const double cosine = std::cos(w_ * t), sine = std::sin(w_ * t);
      return power * (c2_ * w_ * cosine - c1_ * w_ * sine) + r1_ * power * (c2_ * sine + c1_ * cosine);
    }
  }
  return 0;
}

double SpringSimulation::x(double t) const { return end_ + relative(t); }
double SpringSimulation::dx(double t) const { return relativeVelocity(t); }
bool SpringSimulation::isDone(double t) const {
  // Both the distance and the speed must be small, so a spring passing through end at speed is not
  // done.
  return std::abs(relative(t)) < tolerance.distance && std::abs(relativeVelocity(t)) < tolerance.velocity;
}

ClampedSimulation::ClampedSimulation(std::shared_ptr<Simulation> simulation, double xMin, double xMax, double dxMin,
                                     double dxMax)
    : simulation_(std::move(simulation)), xMin_(xMin), xMax_(xMax), dxMin_(dxMin), dxMax_(dxMax) {}

// Only the outputs are clamped; isDone still asks the unclamped inner simulation.
double ClampedSimulation::x(double t) const { return std::clamp(simulation_->x(t), xMin_, xMax_); }
double ClampedSimulation::dx(double t) const { return std::clamp(simulation_->dx(t), dxMin_, dxMax_); }

}  // namespace ui
