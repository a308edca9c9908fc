#include "ui/widgets/scrolling/page_scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A spring that lands exactly on its end once within tolerance, so that a
// snapped offset is a whole number of pages.
class SnapSpring final : public Simulation {
 public:
  SnapSpring(double from, double to, double velocity, Tolerance tol)
      : spring_(SpringDescription::withDampingRatio(0.5, 100.0, 1.1), from, to, velocity, tol), end_(to) {
    tolerance = tol;
  }
  double x(double t) const override { return spring_.isDone(t) ? end_ : spring_.x(t); }
  double dx(double t) const override { return spring_.isDone(t) ? 0 : spring_.dx(t); }
  bool isDone(double t) const override { return spring_.isDone(t); }

 private:
  SpringSimulation spring_;
  double end_;
};

}  // namespace

double snapTarget(const ScrollMetrics& m, double extent, double velocity, double minFlingVelocity) {
  if (extent <= 0) return std::clamp(m.pixels, m.minScrollExtent, m.maxScrollExtent);
  double page = m.pixels / extent;
  if (velocity < -minFlingVelocity) page -= 0.5;
  else if (velocity > minFlingVelocity) page += 0.5;
  return std::clamp(std::round(page) * extent, m.minScrollExtent, m.maxScrollExtent);
}

std::shared_ptr<Simulation> snapSimulation(double from, double to, double velocity, Tolerance tolerance) {
  return std::make_shared<SnapSpring>(from, to, velocity, tolerance);
}

std::shared_ptr<Simulation> PageScrollPhysics::createBallisticSimulation(const ScrollMetrics& m,
                                                                         double velocity) const {
  // A page view resting past an end, or flung outwards there, goes back as usual.
  if ((velocity <= 0 && m.pixels <= m.minScrollExtent) || (velocity >= 0 && m.pixels >= m.maxScrollExtent)) {
    return ClampingScrollPhysics::createBallisticSimulation(m, velocity);
  }
  const double target = snapTarget(m, pageExtent(m), velocity, minFlingVelocity());
  if (target == m.pixels) return nullptr;
  return snapSimulation(m.pixels, target, velocity, tolerance());
}

}  // namespace ui
