// FrameSignal: how the session asks for a frame and learns that it has been
// drawn (an idle wait completes only after the settled tree is on screen).
// Until the application host wires the toolkit's scheduler in, the default
// reports the frame on the next turn of the event loop. Read next:
// idle_waiter.h.
#pragma once

#include <functional>

namespace tundel {

class FrameSignal {
 public:
  virtual ~FrameSignal() = default;
  // Schedules a frame and calls `drawn` once it has been drawn.
  virtual void scheduleFrame(std::function<void()> drawn) = 0;
};

class NextTurnFrameSignal final : public FrameSignal {
 public:
  void scheduleFrame(std::function<void()> drawn) override;
};

}  // namespace tundel
