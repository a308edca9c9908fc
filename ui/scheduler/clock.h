// The time source of frames and animations. Hosts use the steady system
// clock; tests inject a FakeClock and advance it by hand.
#pragma once

#include <chrono>

namespace ui {

using Duration = std::chrono::microseconds;

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic time since an arbitrary origin.
  virtual Duration now() const = 0;
};

class SystemClock final : public Clock {
 public:
  Duration now() const override {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
  }
};

class FakeClock final : public Clock {
 public:
  Duration now() const override { return now_; }
  void advance(Duration d) { now_ += d; }
  void set(Duration t) { now_ = t; }

 private:
  Duration now_{0};
};

}  // namespace ui
