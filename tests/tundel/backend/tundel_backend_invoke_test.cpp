// Method calls from the backend: round trips, unknown controls, failures,
// answers in completion order, and the request's time-out.
#include "backend_session_fixture.h"

#include "tundel/models/control_error.h"
#include "tundel/protocol/protocol_limits.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using transport_test::spinUntil;

// Adds nothing to RunningSession, which already supplies the peer, the session, the debug lines
// and control lookup.
class TundelBackendInvoke : public RunningSession {};

TEST_F(TundelBackendInvoke, AnswersWithTheHandlersResultOrError) {
  // Answers "double" with twice args.x, so 21 gives 42; any other name throws a ControlError, and
  // its message becomes the response's error field.
  control(11)->addInvokeMethodListener([](std::string name, Value args) -> QCoro::Task<Value> {
    if (name == "double") co_return Value(args["x"].toInt() * 2);
    throw ControlError("Unknown Text method: " + name);
  });
  struct Case {
    const char* request;
    Value result;
    Value error;
  };
  const std::vector<Case> cases = {
      {R"({"control_id": 11, "name": "double", "args": {"x": 21}})", Value(42), Value()},
      {R"({"control_id": 11, "name": "explode"})", Value(), Value("Unknown Text method: explode")},
      {R"({"control_id": 999, "name": "focus"})", Value(), Value("Calling focus method of inexistent control: 999")},
      // No handler on control 12, and no time to wait for one.
      {R"({"control_id": 12, "name": "focus", "timeout": 0})", Value(),
       Value("Timeout waiting for invoke method listener for Text(12).focus")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    // The id comes back from the peer, which makes one up when the request gives none, and is then
    // used to wait for the matching answer.
    const Value callId = backend.ok("invoke", c.request);
    const Value response = backend.ok("expect_response", R"({"call_id": ")" + callId.toString() + "\"}");
    // The answer always carries all four keys in this order; result and error are both present and
    // are compared against the case, where Value() stands for an empty field.
    EXPECT_EQ(keysOf(response), (std::vector<std::string>{"control_id", "call_id", "result", "error"}));
    EXPECT_EQ(response["result"], c.result);
    EXPECT_EQ(response["error"], c.error);
  }
}

TEST_F(TundelBackendInvoke, ACallWaitsForTheFirstHandler) {
  // A timeout of 30 lets the call wait for a handler; the debug line shows the session took the
  // call before any handler exists.
  const Value callId = backend.ok("invoke", R"({"control_id": 12, "name": "focus", "timeout": 30})");
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Text(12).focus(null)"); }));
  // A handler added after the call arrived still answers it.
  control(12)->addInvokeMethodListener([](std::string, Value) -> QCoro::Task<Value> { co_return Value("focused"); });
  const Value response = backend.ok("expect_response", R"({"call_id": ")" + callId.toString() + "\"}");
  EXPECT_EQ(response["result"], Value("focused"));
}

TEST_F(TundelBackendInvoke, AnswersGoOutAsCallsComplete) {
  Gate gate;  // the slow call finishes when the test opens it
  // This handler stays blocked until the gate opens; the handler on control 12 answers straight
  // away.
  control(11)->addInvokeMethodListener([&gate](std::string, Value) -> QCoro::Task<Value> {
    co_await gate.wait();
    co_return Value("slow");
  });
  control(12)->addInvokeMethodListener([](std::string, Value) -> QCoro::Task<Value> { co_return Value("fast"); });

  backend.ok("invoke", R"({"control_id": 11, "name": "run", "call_id": "first"})");
  backend.ok("invoke", R"({"control_id": 12, "name": "run", "call_id": "second"})");
  // The second call is answered while the first is still blocked, so answers are not held back to
  // request order.
  EXPECT_EQ(backend.ok("expect_response", R"({"call_id": "second"})")["result"], Value("fast"));
  gate.open();
  EXPECT_EQ(backend.ok("expect_response", R"({"call_id": "first"})")["result"], Value("slow"));

  std::vector<std::string> order;
  // The peer logs every message it received; the invoke_method entries show the order in which
  // answers arrived.
  const Value log = backend.ok("log");
  for (const Value& item : *log.asList()) {
    if (item["action"].toString() == "invoke_method") order.push_back(item["body"]["call_id"].toString());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

// The session's bounds on method calls: time on a clock the test advances,
// and number.
class TundelBackendInvokeBounds : public RunningSession {
 protected:
  // Replaces the real time source with a manual clock, so the session's call time limit can be
  // reached without waiting.
  void SetUp() override {
    TundelBackendOptions options;
    options.clock = clock;
    start(std::move(options));
  }
  // The peer waits up to 5 seconds of real time for this answer.
  Value response(const Value& callId) {
    return backend.ok("expect_response", R"({"timeout": 5, "call_id": ")" + callId.toString() + "\"}");
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(TundelBackendInvokeBounds, ACallUnansweredPastTheTimeLimitFailsAndItsLateResultIsDropped) {
  // Asks to wait for a handler for about 115 days.
  const Value callId = backend.ok("invoke", R"({"control_id": 12, "name": "focus", "timeout": 10000000})");
  // Control 12 has no handler, so the call stays pending and is counted here.
  ASSERT_TRUE(spinUntil([&] { return session->pendingMethodCalls() == 1; }));
  // One millisecond short of the limit, maxMethodCallSeconds × 1000 − 1: the call is still
  // pending.
  clock->advance(ProtocolLimits::maxMethodCallSeconds * 1000 - 1);
  EXPECT_EQ(session->pendingMethodCalls(), 1u);
  // The last millisecond fails the call, although it asked to wait far longer: the session's own
  // limit caps the requested timeout.
  clock->advance(1);
  EXPECT_EQ(session->pendingMethodCalls(), 0u);
  EXPECT_EQ(response(callId)["error"],
            Value("Method call focus of control 12 got no answer within " +
                  std::to_string(ProtocolLimits::maxMethodCallSeconds) + " seconds"));

  // A handler arriving after the time-out still runs the call, but its answer is dropped and only
  // logged.
  control(12)->addInvokeMethodListener([](std::string, Value) -> QCoro::Task<Value> { co_return Value("late"); });
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Dropped the late answer to method call focus of control 12"); }));
}

TEST_F(TundelBackendInvokeBounds, ACallPastThePendingLimitIsRefusedAtOnce) {
  Gate gate;
  control(11)->addInvokeMethodListener([&gate](std::string, Value) -> QCoro::Task<Value> {
    co_await gate.wait();
    co_return Value("done");
  });
  // post sends without waiting for the peer's reply, and the replies are read afterwards, so all
  // maxPendingMethodCalls calls reach the session and block on the gate.
  for (size_t i = 0; i < ProtocolLimits::maxPendingMethodCalls; ++i) backend.post("invoke", R"({"control_id": 11, "name": "run"})");
  for (size_t i = 0; i < ProtocolLimits::maxPendingMethodCalls; ++i) ASSERT_TRUE(backend.reply().ok);
  ASSERT_TRUE(spinUntil([&] { return session->pendingMethodCalls() == ProtocolLimits::maxPendingMethodCalls; }));

  // One call over the limit is refused at once with an error and never reaches the handler.
  const Value refused = backend.ok("invoke", R"({"control_id": 11, "name": "run"})");
  EXPECT_EQ(response(refused)["error"],
            Value("Method call run of control 11 refused: " + std::to_string(ProtocolLimits::maxPendingMethodCalls) +
                  " calls are already pending"));
  // Opening the gate finishes every blocked call before the next line runs, so the count is
  // already zero without spinning.
  gate.open();
  EXPECT_EQ(session->pendingMethodCalls(), 0u) << "every call that was taken is answered";
  // call-1 was taken before the limit was reached, so it gets the handler's result.
  EXPECT_EQ(response(Value("call-1"))["result"], Value("done"));
}

}  // namespace
}  // namespace tundel::backend_test
