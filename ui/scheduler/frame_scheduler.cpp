#include "ui/scheduler/frame_scheduler.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"

#include <exception>

namespace ui {

int FrameScheduler::scheduleFrameCallback(FrameCallback cb) {
  const int id = nextId_++;
  transient_.emplace(id, std::move(cb));
  scheduleFrame();
  return id;
}

void FrameScheduler::cancelFrameCallback(int id) { transient_.erase(id); }

void FrameScheduler::addPersistentFrameCallback(FrameCallback cb) { persistent_.push_back(std::move(cb)); }

void FrameScheduler::addPostFrameCallback(FrameCallback cb) { postFrame_.push_back(std::move(cb)); }

void FrameScheduler::scheduleFrame() {
  if (frameScheduled_) return;
  frameScheduled_ = true;
  // While producing a frame the request is only noted; handleFrame asks the
  // host again at its end.
  if (phase_ == SchedulerPhase::idle && onFrameRequested_) onFrameRequested_();
}

void FrameScheduler::ensureVisualUpdate() {
  if (phase_ == SchedulerPhase::transientCallbacks || phase_ == SchedulerPhase::persistentCallbacks) return;
  scheduleFrame();
}

namespace {
void runGuarded(const FrameScheduler::FrameCallback& cb, Duration t, const char* what) {
  // Anything may be thrown; an escaping exception would leave the scheduler
  // mid-frame and refuse every later frame.
  try {
    cb(t);
  } catch (...) {
    debugPrint(std::string("error in ") + what + " callback: " + currentExceptionMessage());
  }
}
}  // namespace

void FrameScheduler::handleFrame() {
  if (phase_ != SchedulerPhase::idle) return;
  frameScheduled_ = false;
  timestamp_ = clock_->now();
  ++frames_;
  // 1. Transient callbacks registered before this frame began.
  phase_ = SchedulerPhase::transientCallbacks;
  std::map<int, FrameCallback> transient;
  transient.swap(transient_);
  for (auto& [id, cb] : transient) runGuarded(cb, timestamp_, "frame");
  // 2. The pipeline.
  phase_ = SchedulerPhase::persistentCallbacks;
  for (size_t i = 0; i < persistent_.size(); ++i) runGuarded(persistent_[i], timestamp_, "persistent frame");
  // 3. Post-frame callbacks, once.
  phase_ = SchedulerPhase::postFrameCallbacks;
  std::vector<FrameCallback> post;
  post.swap(postFrame_);
  for (auto& cb : post) runGuarded(cb, timestamp_, "post-frame");
  phase_ = SchedulerPhase::idle;
  if (frameScheduled_ && onFrameRequested_) onFrameRequested_();
}

}  // namespace ui
