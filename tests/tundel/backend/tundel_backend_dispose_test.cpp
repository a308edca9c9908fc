// Disposing or destroying a session while something is pending: a method
// call, a reconnect timer, a connection attempt. Nothing may run on a gone
// session, and nothing is sent after dispose.
#include "backend_session_fixture.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using transport_test::DebugLines;
using transport_test::spinFor;
using transport_test::spinUntil;

class TundelBackendDispose : public RunningSession {
 protected:
  // A handler on control 11 that finishes when the test opens `gate`.
  void slowHandler() {
    control(11)->addInvokeMethodListener([this](std::string, Value) -> QCoro::Task<Value> {
      co_await gate.wait();
      ++finished;
      co_return Value("late");
    });
  }
  Gate gate;
  int finished = 0;
};

TEST_F(TundelBackendDispose, DisposedWhileACallRunsSendsNoAnswer) {
  slowHandler();
  backend.ok("invoke", R"({"control_id": 11, "name": "run", "call_id": "c1"})");
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Text(11).run(null)"); }));
  session->dispose();
  EXPECT_TRUE(debug.contains("Disposing Tundel backend."));
  gate.open();
  ASSERT_TRUE(spinUntil([&] { return finished == 1; }));
  const Reply answer = backend.call("expect_response", R"({"call_id": "c1", "timeout": 0.3})");
  EXPECT_FALSE(answer.ok);
}

TEST_F(TundelBackendDispose, DestroyedWhileACallRunsIsSafe) {
  slowHandler();
  backend.ok("invoke", R"({"control_id": 11, "name": "run", "call_id": "c1"})");
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Text(11).run(null)"); }));
  std::weak_ptr<TundelBackend> weak = session;
  session.reset();
  EXPECT_TRUE(weak.expired());
  gate.open();
  ASSERT_TRUE(spinUntil([&] { return finished == 1; }));
}

TEST_F(TundelBackendDispose, DisposedDuringTheReconnectWaitStaysDown) {
  backend.ok("stop");
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Reconnect in 200 milliseconds"); }));
  session->dispose();
  const size_t before = debug.lines().size();
  spinFor(400);
  for (size_t i = before; i < debug.lines().size(); ++i) {
    EXPECT_FALSE(debug.lines()[i].starts_with("Connecting to Tundel backend")) << debug.lines()[i];
  }
}

TEST_F(TundelBackendDispose, DestroyedDuringTheReconnectWaitIsSafe) {
  backend.ok("stop");
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Reconnect in 200 milliseconds"); }));
  session.reset();
  spinFor(400);
}

TEST_F(TundelBackendDispose, NothingIsSentAfterDispose) {
  session->dispose();
  session->triggerControlEventById(11, "click");
  session->updateControl(11, ValueMap{{"value", "x"}});
  const Reply event = backend.call("expect_event", R"({"timeout": 0.3})");
  EXPECT_FALSE(event.ok);
}

// Destroyed as soon as the attempt has started: whether the connection is
// still pending or just made, nothing may run on the gone session.
TEST(TundelBackendDisposeConnecting, DestroyedWhileConnectingIsSafe) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto session = makeSession(backend.url());
  startSession(*session);
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Connecting to Tundel backend " + backend.url() + "..."); }));
  session.reset();
  spinFor(100);
}

}  // namespace
}  // namespace tundel::backend_test
