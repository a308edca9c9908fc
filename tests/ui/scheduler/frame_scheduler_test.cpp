// The frame pipeline: phases in order, frames only on request, fake time.
#include "ui/scheduler/frame_scheduler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ui {
namespace {

using std::chrono::milliseconds;

// Each test gets a fake clock, a scheduler bound to it, a count of the frames the scheduler asked
// the host for, and a log to which the pipeline callback adds "pipeline" on every frame.
struct Fixture {
  FakeClock clock;
  FrameScheduler scheduler{clock};
  int requests = 0;
  std::vector<std::string> log;
  Fixture() {
    scheduler.setOnFrameRequested([this] { ++requests; });
    scheduler.addPersistentFrameCallback([this](Duration) { log.push_back("pipeline"); });
  }
};

TEST(FrameScheduler, PhasesRunInOrderWithTheFrameTime) {
  Fixture f;
  // The clock stands at 40 ms before the frame, and the transient callback is expected to receive
  // exactly that time stamp.
  f.clock.advance(milliseconds(40));
  Duration seen{-1};
  f.scheduler.scheduleFrameCallback([&](Duration t) {
    seen = t;
    f.log.push_back("transient");
  });
  f.scheduler.addPostFrameCallback([&](Duration) { f.log.push_back("post"); });
  // Scheduling the first transient callback is enough on its own to request a frame.
  EXPECT_EQ(f.requests, 1);
  f.scheduler.handleFrame();
  // Transient callbacks run before the persistent pipeline, and post-frame callbacks run after it.
  EXPECT_EQ(f.log, (std::vector<std::string>{"transient", "pipeline", "post"}));
  EXPECT_EQ(seen, milliseconds(40));
  // Transient and post-frame callbacks run once; the pipeline every frame.
  f.log.clear();
  f.scheduler.handleFrame();
  EXPECT_EQ(f.log, (std::vector<std::string>{"pipeline"}));
}

TEST(FrameScheduler, FramesAreRequestedOnlyWhenAskedAndOncePerFrame) {
  Fixture f;
  EXPECT_EQ(f.requests, 0);
  // Two scheduleFrame calls and an ensureVisualUpdate made while a frame is pending add up to a
  // single request.
  f.scheduler.scheduleFrame();
  f.scheduler.scheduleFrame();
  f.scheduler.ensureVisualUpdate();
  EXPECT_EQ(f.requests, 1);
  f.scheduler.handleFrame();
  EXPECT_FALSE(f.scheduler.hasScheduledFrame());
  // An animation re-registering from its callback asks for the next frame,
  // once the current one is done.
  int ticks = 0;
  std::function<void(Duration)> tick = [&](Duration) {
    if (++ticks < 3) f.scheduler.scheduleFrameCallback(tick);
  };
  f.scheduler.scheduleFrameCallback(tick);
  // Request count trace: the first tick asks for frame 2. Each handleFrame whose tick leaves ticks
  // below 3 re-registers and asks again (3, then 4). The third tick stops, so the count stays at
  // 4.
  EXPECT_EQ(f.requests, 2);
  f.scheduler.handleFrame();
  EXPECT_EQ(f.requests, 3);
  f.scheduler.handleFrame();
  f.scheduler.handleFrame();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(f.scheduler.hasScheduledFrame());
  EXPECT_EQ(f.requests, 4);
}

TEST(FrameScheduler, CancelledCallbacksDoNotRunAndErrorsDoNotStopTheFrame) {
  Fixture f;
  bool ran = false;
  const int id = f.scheduler.scheduleFrameCallback([&](Duration) { ran = true; });
  // The throwing callback is expected neither to escape handleFrame nor to stop the pipeline
  // callback from running.
  f.scheduler.scheduleFrameCallback([](Duration) { throw std::runtime_error("animation failed"); });
  f.scheduler.cancelFrameCallback(id);
  f.scheduler.handleFrame();
  EXPECT_FALSE(ran);
  EXPECT_EQ(f.log, (std::vector<std::string>{"pipeline"}));
}

TEST(FrameScheduler, DirtDuringThePipelineDoesNotRequestAnotherFrame) {
  Fixture f;
  // This second persistent callback dirties the view in the middle of the pipeline. The test
  // expects no request beyond the one made by scheduleFrame.
  f.scheduler.addPersistentFrameCallback([&](Duration) { f.scheduler.ensureVisualUpdate(); });
  f.scheduler.scheduleFrame();
  f.scheduler.handleFrame();
  EXPECT_EQ(f.requests, 1);
  EXPECT_FALSE(f.scheduler.hasScheduledFrame());
}

}  // namespace
}  // namespace ui
