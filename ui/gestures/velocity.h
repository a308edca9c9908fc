// Velocity of a pointer and the tracker that estimates it from recent
// positions (a least-squares fit over the last 100 ms, as common toolkits
// do). Drags, long presses and scales report it at their end.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/input/pointer_event.h"
#include "ui/scheduler/clock.h"

#include <array>
#include <optional>

namespace ui {

struct Velocity {
  Offset pixelsPerSecond = {};

  static constexpr Velocity zero() { return {}; }
  // The same direction with its magnitude limited to [min, max].
  Velocity clampMagnitude(double minValue, double maxValue) const;
  friend constexpr bool operator==(const Velocity&, const Velocity&) = default;
};

struct VelocityEstimate {
  Offset pixelsPerSecond = {};
  double confidence = 0;
  Duration duration{0};
  Offset offset = {};
  // A release that flings: faster than `minVelocity` over more than
  // `minDistance`, both measured in any direction.
  bool isFling(double minVelocity, double minDistance) const {
    return pixelsPerSecond.distanceSquared() > minVelocity * minVelocity &&
           offset.distanceSquared() > minDistance * minDistance;
  }
};

class VelocityTracker {
 public:
  explicit VelocityTracker(PointerDeviceKind kind = PointerDeviceKind::touch) : kind_(kind) {}
  void addPosition(Duration time, Offset position);
  // The estimate from the samples of the last 100 ms (nothing without any).
  // `now` is the time the question is asked (the release): a pointer that
  // rested more than 40 ms since its last sample had stopped, so zero.
  std::optional<VelocityEstimate> getVelocityEstimate(std::optional<Duration> now = std::nullopt) const;
  // The estimated velocity, zero when there is no estimate.
  Velocity getVelocity() const;
  PointerDeviceKind kind() const { return kind_; }

 private:
  struct Sample {
    Duration time{0};
    Offset position = {};
    bool valid = false;
  };
  static constexpr int kHistorySize = 20;
  PointerDeviceKind kind_;
  std::array<Sample, kHistorySize> samples_{};
  int index_ = 0;
};

}  // namespace ui
