// One frame pipeline per view: transient callbacks (animations, given the
// frame time), persistent callbacks (build, layout, paint), then post-frame
// callbacks (run once, after the frame). A frame is requested from the host
// only when something asked for one; an idle UI does no work.
// Next: ui/hosts/view_root.h (wires build and render owners to it).
#pragma once

#include "ui/scheduler/clock.h"

#include <functional>
#include <map>
#include <vector>

namespace ui {

enum class SchedulerPhase { idle, transientCallbacks, persistentCallbacks, postFrameCallbacks };

class FrameScheduler {
 public:
  using FrameCallback = std::function<void(Duration timestamp)>;

  explicit FrameScheduler(const Clock& clock) : clock_(&clock) {}
  const Clock& clock() const { return *clock_; }

  // The host hook that arranges a call to handleFrame() (an update request,
  // a timer, or a test pump).
  void setOnFrameRequested(std::function<void()> fn) { onFrameRequested_ = std::move(fn); }

  // Runs `cb` at the start of the next frame and requests that frame.
  // Returns an id for cancelFrameCallback.
  int scheduleFrameCallback(FrameCallback cb);
  void cancelFrameCallback(int id);
  int transientCallbackCount() const { return int(transient_.size()); }

  // Runs every frame, in registration order (the rendering pipeline).
  void addPersistentFrameCallback(FrameCallback cb);
  // Runs once after the next frame. Does not request a frame by itself.
  void addPostFrameCallback(FrameCallback cb);

  // Asks the host for a frame unless one is already pending.
  void scheduleFrame();
  // For dirty trees: like scheduleFrame, except during the transient and
  // pipeline phases, whose frame will still build, lay out and paint.
  void ensureVisualUpdate();
  bool hasScheduledFrame() const { return frameScheduled_; }
  SchedulerPhase phase() const { return phase_; }
  // Timestamp of the frame being produced (or the last one).
  Duration currentFrameTimestamp() const { return timestamp_; }
  int frameCount() const { return frames_; }

  // Produces one frame now. Callbacks may schedule the next frame.
  void handleFrame();

 private:
  const Clock* clock_;
  std::function<void()> onFrameRequested_;
  std::map<int, FrameCallback> transient_;
  std::vector<FrameCallback> persistent_;
  std::vector<FrameCallback> postFrame_;
  int nextId_ = 1;
  bool frameScheduled_ = false;
  SchedulerPhase phase_ = SchedulerPhase::idle;
  Duration timestamp_{0};
  int frames_ = 0;
};

}  // namespace ui
