// Physics simulations: position x(t) and velocity dx(t) over time in
// seconds, and when they are done. Friction for flings, springs for
// snapping back, a clamp around another simulation.
// Next: animation_controller.h (animateWith, fling).
#pragma once

#include <limits>
#include <memory>

namespace ui {

// How close counts as "there": distance, time and velocity tolerances.
struct Tolerance {
  double distance = 1e-3;
  double time = 1e-3;
  double velocity = 1e-3;
};

class Simulation {
 public:
  virtual ~Simulation() = default;
  virtual double x(double time) const = 0;
  virtual double dx(double time) const = 0;
  virtual bool isDone(double time) const = 0;
  Tolerance tolerance;
};

// Slows down by drag: velocity decays as v0 * drag^t (t in seconds).
class FrictionSimulation final : public Simulation {
 public:
  // `drag` in (0, 1): the fraction of velocity kept after a second.
  FrictionSimulation(double drag, double position, double velocity, Tolerance tol = {});
  // A friction simulation that starts at `startPosition` with `startVelocity`
  // and comes to rest at `endPosition` (velocity there is `endVelocity`).
  static FrictionSimulation through(double startPosition, double endPosition, double startVelocity,
                                    double endVelocity);
  double x(double time) const override;
  double dx(double time) const override;
  bool isDone(double time) const override;
  // Where it comes to rest.
  double finalX() const;
  // When it reaches `x`, or infinity if never.
  double timeAtX(double x) const;

 private:
  double drag_;
  double dragLog_;
  double x_;
  double v_;
};

struct SpringDescription {
  double mass = 1.0;
  double stiffness = 100.0;
  double damping = 20.0;
  // Damping from a ratio (1 = critically damped: fastest without overshoot).
  static SpringDescription withDampingRatio(double mass, double stiffness, double ratio = 1.0);
};

// A damped spring from `start` toward `end` with an initial velocity.
class SpringSimulation final : public Simulation {
 public:
  SpringSimulation(SpringDescription spring, double start, double end, double velocity, Tolerance tol = {});
  double x(double time) const override;
  double dx(double time) const override;
  bool isDone(double time) const override;

 private:
  enum class Kind { critical, over, under };
  Kind kind_;
  double end_;
  double r1_ = 0, r2_ = 0, c1_ = 0, c2_ = 0, w_ = 0;  // solution terms
  // position relative to end: f(t)
  double relative(double t) const;
  double relativeVelocity(double t) const;
};

// Another simulation with position and velocity clamped.
class ClampedSimulation final : public Simulation {
 public:
  ClampedSimulation(std::shared_ptr<Simulation> simulation, double xMin = -std::numeric_limits<double>::infinity(),
                    double xMax = std::numeric_limits<double>::infinity(),
                    double dxMin = -std::numeric_limits<double>::infinity(),
                    double dxMax = std::numeric_limits<double>::infinity());
  double x(double time) const override;
  double dx(double time) const override;
  bool isDone(double time) const override { return simulation_->isDone(time); }

 private:
  std::shared_ptr<Simulation> simulation_;
  double xMin_, xMax_, dxMin_, dxMax_;
};

}  // namespace ui
