// Waiting until an embedded application has settled: idle after patches
// stop and the frame is drawn, time-outs, errors, replacement and disposal.
#include "backend_session_fixture.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using transport_test::spinUntil;

// Builds the map a wait answers with: the status text and an error, which is a default Value
// unless one is given, so result("idle") expects no error at all.
ValueMap result(const char* status, Value error = {}) { return ValueMap{{"status", status}, {"error", error}}; }

// An embedded session (control 5 of a parent session) on the test backend.
class TundelBackendIdle : public RunningSession {
 protected:
  // Makes this session an embedded app as control 5 of a separate parent session, and hands it a
  // manual clock and frame signal so each test moves time and draws frames by hand.
  void SetUp() override {
    parent = TundelBackend::create({});
    TundelBackendOptions options;
    options.controlId = 5;
    options.parentBackend = parent;
    options.clock = clock;
    options.frameSignal = frames;
    start(std::move(options));
  }

  // Kept by the fixture for the whole test, because a parent that is gone turns the app top-level
  // and every wait fails, as the last test in this file shows.
  std::shared_ptr<TundelBackend> parent;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<ManualFrameSignal> frames = std::make_shared<ManualFrameSignal>();
};

TEST_F(TundelBackendIdle, IdleOncePatchesStopAndTheFrameIsDrawn) {
  // The first argument is the quiet time and the second the overall time-out, both in
  // milliseconds. Trace: patch, 60 ms, second patch, 60 ms (no frame yet), 40 ms, so 100 ms have
  // passed since the second patch and one frame is asked for.
  auto waited = collect(session->waitIdle(100, 10000));
  backend.ok("set_property", R"({"control_id": 11, "key": "value", "value": "1"})");
  ASSERT_TRUE(spinUntil([&] { return control(11)->getString("value") == "1"; }));
  clock->advance(60);
  // A second patch restarts the idle time.
  backend.ok("set_property", R"({"control_id": 11, "key": "value", "value": "2"})");
  ASSERT_TRUE(spinUntil([&] { return control(11)->getString("value") == "2"; }));
  clock->advance(60);
  // Only 60 ms since the second patch: the first patch's 120 ms do not count, so the quiet time
  // started over.
  EXPECT_EQ(frames->pendingFrames(), 0u);
  clock->advance(40);
  // Quiet for 100 ms, yet the wait stays open until the requested frame is actually drawn.
  ASSERT_EQ(frames->pendingFrames(), 1u);
  EXPECT_FALSE(waited->has_value());
  // Drawing the frame answers the wait at once, with no spin of the event loop.
  frames->drawFrame();
  ASSERT_TRUE(waited->has_value());
  EXPECT_EQ(**waited, result("idle"));
}

TEST_F(TundelBackendIdle, WithoutPatchesOnlyTheTimeOutEndsTheWait) {
  auto waited = collect(session->waitIdle(100, 5000));
  // With no patch the quiet time never starts, so 4999 ms gives no answer and only the 5000th
  // millisecond ends the wait with a time-out.
  clock->advance(4999);
  EXPECT_FALSE(waited->has_value());
  clock->advance(1);
  ASSERT_TRUE(waited->has_value());
  EXPECT_EQ(**waited, result("timeout"));
}

TEST_F(TundelBackendIdle, ASecondWaitEndsTheFirst) {
  // Starting a second wait answers the first with a time-out at once; the second keeps its own
  // 5000 ms limit, counted from its own start.
  auto first = collect(session->waitIdle(100, 5000));
  auto second = collect(session->waitIdle(100, 5000));
  ASSERT_TRUE(first->has_value());
  EXPECT_EQ(**first, result("timeout"));
  EXPECT_FALSE(second->has_value());
  clock->advance(5000);
  EXPECT_EQ(**second, result("timeout"));
}

TEST_F(TundelBackendIdle, CrashFailsTheWait) {
  auto waited = collect(session->waitIdle(100, 5000));
  // The crash message becomes the wait's error text.
  backend.ok("crash", R"({"message": "boom"})");
  ASSERT_TRUE(spinUntil([&] { return waited->has_value(); }));
  EXPECT_EQ(**waited, result("error", "boom"));
  // A failed application answers at once.
  auto again = collect(session->waitIdle(100, 5000));
  ASSERT_TRUE(again->has_value());
  EXPECT_EQ(**again, result("error", "boom"));
}

TEST_F(TundelBackendIdle, DisposeFailsTheWaitAndStopsItsTimers) {
  auto waited = collect(session->waitIdle(100, 5000));
  backend.ok("set_property", R"({"control_id": 11, "key": "value", "value": "1"})");
  ASSERT_TRUE(spinUntil([&] { return control(11)->getString("value") == "1"; }));
  // Dispose answers the wait with a fixed error, cancels every pending delay on the clock, and no
  // later time asks for a frame.
  session->dispose();
  ASSERT_TRUE(waited->has_value());
  EXPECT_EQ(**waited, result("error", "The embedded app was closed."));
  EXPECT_TRUE(clock->pendingDelays().empty());
  clock->advance(10000);
  EXPECT_EQ(frames->pendingFrames(), 0u);
}

TEST_F(TundelBackendIdle, DestroyingTheSessionAnswersThePendingWait) {
  auto waited = collect(session->waitIdle(100, 5000));
  // Dropping the test's handle to the session answers the wait during destruction; only the status
  // is checked.
  session.reset();
  ASSERT_TRUE(waited->has_value());
  EXPECT_EQ((**waited)["status"], Value("error"));
}

// A session made without a parent answers any wait at once with this error.
TEST(TundelBackendIdleTopLevel, OnlyEmbeddedAppsCanWait) {
  transport_test::DebugLines debug;
  auto session = TundelBackend::create({});
  auto waited = collect(session->waitIdle(100, 5000));
  ASSERT_TRUE(waited->has_value());
  EXPECT_EQ(**waited, result("error", "wait_idle is only available for embedded apps."));
}

// The parent is dropped before the wait starts, and the wait then fails at once, as it does for a
// session without a parent.
TEST(TundelBackendIdleTopLevel, AGoneParentMakesTheAppTopLevel) {
  transport_test::DebugLines debug;
  auto parent = TundelBackend::create({});
  TundelBackendOptions options;
  options.controlId = 5;
  options.parentBackend = parent;
  auto session = TundelBackend::create(std::move(options));
  parent.reset();
  auto waited = collect(session->waitIdle(100, 5000));
  ASSERT_TRUE(waited->has_value());
  EXPECT_EQ((**waited)["status"], Value("error"));
}

}  // namespace
}  // namespace tundel::backend_test
