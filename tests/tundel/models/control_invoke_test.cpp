// Method calls on controls: one or many handlers, waiting for the first
// handler with a real timer, and calls that outlive their control or see the
// handler list change under them.
#include "model_test_support.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace tundel {
namespace {

using namespace std::chrono_literals;
using test::RecordingSession;
using test::wire;

// The result of one call: either a value or error text, with done set once the call finishes
// either way.
struct Outcome {
  bool done = false;
  std::optional<Value> value;
  std::string error;
  std::optional<std::chrono::milliseconds> timeout;  // set for a time-out error
};

// The timeout catch comes first so that the time-out duration is recorded; any other
// std::exception gives text only.
QCoro::Task<void> capture(QCoro::Task<Value> task, Outcome& out) {
  try {
    out.value = co_await std::move(task);
  } catch (const InvokeMethodTimeout& e) {
    out.error = e.what();
    out.timeout = e.timeout();
  } catch (const std::exception& e) {
    out.error = e.what();
  }
  out.done = true;
}

// A handler answering "<tag>:<name>(<args>)" after an optional real delay.
InvokeMethodHandler answering(std::string tag, std::chrono::milliseconds delay = 0ms, int* calls = nullptr) {
  // Counts the call before the delay, so a handler that is never reached leaves the count
  // unchanged. Arguments are printed with debugString, so null prints as "null".
  return [tag, delay, calls](std::string name, Value args) -> QCoro::Task<Value> {
    if (calls) ++*calls;
    if (delay > 0ms) co_await QCoro::sleepFor(delay);
    co_return Value(tag + ":" + name + "(" + args.debugString() + ")");
  };
}

class InvokeMethod : public ::testing::Test {
 protected:
  RecordingSession session;
  ControlRef control = session.build(R"({"_c": "TextField", "_i": 7})");
};

// A single handler returns its bare value; two or more return a list in registration order.
TEST_F(InvokeMethod, OneHandlerGivesItsResultAndSeveralGiveAList) {
  control->addInvokeMethodListener(answering("a"));
  Outcome one;
  QCoro::waitFor(capture(control->invokeMethod("focus", wire(R"({"x": 1})"), 1000ms), one));
  EXPECT_EQ(one.value, Value("a:focus({x: 1})"));

  control->addInvokeMethodListener(answering("b", 2ms));
  Outcome two;
  QCoro::waitFor(capture(control->invokeMethod("focus", nullptr, 1000ms), two));
  // "b" sleeps 2 ms yet comes second, because the order follows registration, not finishing time.
  EXPECT_EQ(two.value, Value(ValueList{"a:focus(null)", "b:focus(null)"}));
}

TEST_F(InvokeMethod, WritesTheCallToTheDebugSink) {
  test::DebugLines debug;
  control->addInvokeMethodListener(answering("a"));
  Outcome out;
  QCoro::waitFor(capture(control->invokeMethod("set_value", wire(R"({"value": "x"})"), 1000ms), out));
  EXPECT_EQ(debug.startingWith("TextField(7)"), std::vector<std::string>{"TextField(7).set_value({value: x})"});
}

// Calls made before any handler exists queue up, and the first handler added serves each of them.
TEST_F(InvokeMethod, ACallBeforeTheFirstHandlerWaitsForIt) {
  Outcome first;
  Outcome second;
  // Both calls are started and left pending; nothing answers yet.
  auto a = capture(control->invokeMethod("focus", nullptr, 5000ms), first);
  auto b = capture(control->invokeMethod("blur", nullptr, 5000ms), second);
  EXPECT_FALSE(first.done);
  QTimer::singleShot(5ms, [this] { control->addInvokeMethodListener(answering("late")); });
  QCoro::waitFor(a);
  QCoro::waitFor(b);
  EXPECT_EQ(first.value, Value("late:focus(null)"));
  EXPECT_EQ(second.value, Value("late:blur(null)"));
}

// Adding and then removing the only handler leaves none, so the call waits out its 10 ms.
TEST_F(InvokeMethod, NoHandlerInTimeIsATimeOut) {
  ListenerId gone = control->addInvokeMethodListener(answering("gone"));
  control->removeInvokeMethodListener(gone);
  Outcome out;
  QCoro::waitFor(capture(control->invokeMethod("focus", nullptr, 10ms), out));
  EXPECT_EQ(out.error, "Timeout waiting for invoke method listener for TextField(7).focus");
  EXPECT_EQ(out.timeout, 10ms);
}

TEST_F(InvokeMethod, TimeOutsFromTheWireAreKeptWithinTimerRange) {
  // 2^40 ms does not fit the 32-bit int millisecond range of a Qt timer, so the value has to be
  // bounded rather than passed through.
  for (auto timeout : {-1ms, std::chrono::milliseconds(int64_t{1} << 40)}) {
    Outcome out;
    auto task = capture(control->invokeMethod("focus", nullptr, timeout), out);
    if (timeout < 0ms) {
      QCoro::waitFor(task);  // a negative time-out expires at once instead of never
      EXPECT_EQ(out.timeout, timeout);
    } else {
      QTimer::singleShot(5ms, [this] { control->addInvokeMethodListener(answering("x")); });
      QCoro::waitFor(task);  // a huge one still waits rather than expiring at once
      EXPECT_EQ(out.value, Value("x:focus(null)"));
    }
  }
}

TEST_F(InvokeMethod, AControlReleasedWhileWaitingIsNotTouched) {
  Outcome out;
  auto task = capture(control->invokeMethod("focus", nullptr, 10ms), out);
  // The control is released before any handler appears; the call still ends with the time-out and
  // the name it captured.
  control.reset();
  QCoro::waitFor(task);
  EXPECT_EQ(out.error, "Timeout waiting for invoke method listener for TextField(7).focus");
}

TEST_F(InvokeMethod, AControlReleasedDuringAHandlerStopsTheCall) {
  int laterCalls = 0;
  control->addInvokeMethodListener(answering("slow", 5ms));
  control->addInvokeMethodListener(answering("later", 0ms, &laterCalls));
  Outcome out;
  auto task = capture(control->invokeMethod("focus", nullptr, 1000ms), out);
  // Release happens while "slow" is sleeping, so the call stops before "later" runs.
  control.reset();
  QCoro::waitFor(task);
  EXPECT_EQ(out.error, "TextField(7) was released during focus");
  EXPECT_EQ(laterCalls, 0) << "the remaining handler belonged to a released widget";
}

TEST_F(InvokeMethod, ChangingTheHandlersDuringACallIsAnError) {
  int laterCalls = 0;
  control->addInvokeMethodListener(answering("slow", 5ms));
  ListenerId later = control->addInvokeMethodListener(answering("later", 0ms, &laterCalls));
  Outcome out;
  auto task = capture(control->invokeMethod("focus", nullptr, 1000ms), out);
  // Removing "later" while "slow" sleeps changes the handler list mid-call, and the call fails
  // instead of going on.
  control->removeInvokeMethodListener(later);
  QCoro::waitFor(task);
  EXPECT_EQ(out.error, "Invoke method listeners of TextField(7) changed during focus");
  EXPECT_EQ(laterCalls, 0);
}

TEST_F(InvokeMethod, AFailingHandlerFailsTheCallWithItsText) {
  // An exception thrown inside the handler coroutine surfaces as the call's error text.
  control->addInvokeMethodListener([](std::string name, Value) -> QCoro::Task<Value> {
    throw ControlError("Unknown TextField method: " + name);
    co_return Value();
  });
  Outcome out;
  QCoro::waitFor(capture(control->invokeMethod("explode", nullptr, 1000ms), out));
  EXPECT_EQ(out.error, "Unknown TextField method: explode");
}

TEST_F(InvokeMethod, AWaitingCallWhoseHandlerLeftAgainFindsNone) {
  Outcome first;
  Outcome second;
  auto a = capture(control->invokeMethod("one", nullptr, 5000ms), first);
  auto b = capture(control->invokeMethod("two", nullptr, 5000ms), second);
  // The first call's handler unregisters itself, as a widget torn down by
  // the call would; the second waiting call then has nobody to ask.
  auto id = std::make_shared<ListenerId>();
  *id = control->addInvokeMethodListener([this, id](std::string name, Value) -> QCoro::Task<Value> {
    // Unregistering here empties the handler list before call "two" resumes, so "two" fails
    // instead of waiting.
    control->removeInvokeMethodListener(*id);
    co_return Value(name);
  });
  QCoro::waitFor(a);
  QCoro::waitFor(b);
  EXPECT_EQ(first.value, Value("one"));
  EXPECT_EQ(second.error, "No invoke method listeners registered.");
}

}  // namespace
}  // namespace tundel
