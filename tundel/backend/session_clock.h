// SessionClock: where the session reads the time and starts its timers
// (reconnect back-off, idle waits). The default runs on the Qt event loop;
// tests substitute a clock they advance by hand. Read next: tundel_backend.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace tundel {

// A started one-shot timer; destroying it cancels it.
class SessionTimer {
 public:
  virtual ~SessionTimer() = default;
};

class SessionClock {
 public:
  virtual ~SessionClock() = default;
  // Wall-clock milliseconds since the epoch.
  virtual int64_t nowMs() const = 0;
  // Calls `fire` once after `delay` on the event loop, unless the returned
  // timer is destroyed first. Never calls `fire` before returning.
  virtual std::unique_ptr<SessionTimer> startTimer(std::chrono::milliseconds delay, std::function<void()> fire) = 0;
};

// Qt's wall clock and single-shot timers.
class QtSessionClock final : public SessionClock {
 public:
  int64_t nowMs() const override;
  std::unique_ptr<SessionTimer> startTimer(std::chrono::milliseconds delay, std::function<void()> fire) override;
};

}  // namespace tundel
