// A fling that may run past the ends of a range and springs back: friction
// while inside, then a spring from the edge it crossed back to that edge.
// Started outside the range, it springs straight back.
// Used by BouncingScrollPhysics (ui/widgets/scrolling).
#pragma once

#include "ui/animation/simulation.h"

#include <memory>

namespace ui {

class BouncingScrollSimulation final : public Simulation {
 public:
  BouncingScrollSimulation(double position, double velocity, double leadingExtent, double trailingExtent,
                           Tolerance tol = {});
  double x(double time) const override;
  double dx(double time) const override;
  bool isDone(double time) const override;

 private:
  // The simulation in charge at `time` and the time local to it.
  const Simulation& at(double time, double& local) const;

  std::unique_ptr<Simulation> first_;
  std::unique_ptr<Simulation> spring_;  // after the friction crosses an edge
  double switchTime_ = 0;
};

}  // namespace ui
