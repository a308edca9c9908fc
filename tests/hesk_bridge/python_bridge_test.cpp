/*
 * Tests the bridge between C++ and the embedded interpreter. hesk_enqueue delivers bytes to the
 * Python handler registered for a port, hesk_bridge.send posts back to a C++ receive port, session
 * signals reach registered callbacks, and worker command lines are recognised. Each test opens its
 * own Inbox for a distinct port and registers a handler through EmbeddedPython::exec. At the end
 * it unregisters the handler by registering None, since the interpreter outlives every test.
 */
#include "embedded_python.h"

#include "hesk_bridge/hesk_bridge.h"
#include "hesk_bridge/python_runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>

namespace hesk_test {
namespace {

// Returns 0 when the bytes were queued and non-zero when no handler accepts them.
int enqueue(hesk::PortNumber port, const std::string& text) {
  return hesk_enqueue(port, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

class PythonBridge : public ::testing::Test {
 protected:
  // Every test shares the one interpreter, started by whichever test uses it first.
  EmbeddedPython& python = EmbeddedPython::instance();
};

TEST_F(PythonBridge, MessagesReachTheHandlerAndComeBackInOrder) {
  Inbox echo;
  ASSERT_EQ(python.exec("hesk_bridge.register_handler(" + std::to_string(echo.port()) +
                        ", lambda data: hesk_bridge.send(" + std::to_string(echo.port()) + ", data.upper()))"),
            "ok");
  // The handler sends each message back uppercased to the same port, so the echo Inbox must
  // receive all 300 in enqueue order.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(enqueue(echo.port(), "m" + std::to_string(i)), 0);
  // The empty message is a message too.
  ASSERT_EQ(hesk_enqueue(echo.port(), nullptr, 0), 0);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(echo.next(), QByteArray("M" + QByteArray::number(i)));
  EXPECT_EQ(echo.next(), QByteArray());
  python.exec("hesk_bridge.register_handler(" + std::to_string(echo.port()) + ", None)");
}

TEST_F(PythonBridge, EnqueueSucceedsOnlyWhileAHandlerIsRegistered) {
  Inbox port;
  const std::string number = std::to_string(port.port());
  // Enqueueing is refused before registration and again after None is registered, and nothing
  // reaches Python in between.
  EXPECT_NE(enqueue(port.port(), "early"), 0);
  ASSERT_EQ(python.exec("hesk_bridge.register_handler(" + number + ", lambda data: reply(data))"), "ok");
  EXPECT_EQ(enqueue(port.port(), "on time"), 0);
  EXPECT_EQ(python.replies().next(), QByteArray("on time"));
  ASSERT_EQ(python.exec("hesk_bridge.register_handler(" + number + ", None)"), "ok");
  EXPECT_NE(enqueue(port.port(), "late"), 0);
  EXPECT_TRUE(python.replies().staysEmpty(100));
}

TEST_F(PythonBridge, ModuleRefusesWhatItCannotUse) {
  struct Case {
    const char* code;
    const char* expected;
  };
  const Case cases[] = {
      {"reply(repr(hesk_bridge.send(987654321, b'x')).encode())", "False"},
      {"reply(bytearray(b'ab'))", "ab"},
      {"reply(memoryview(b'abc')[1:])", "bc"},
      {"reply(b'')", ""},
      {"hesk_bridge.register_handler(5, 'not callable')", nullptr},
      {"hesk_bridge.send('5', b'x')", nullptr},
      {"hesk_bridge.send(5, 'text is not bytes')", nullptr},
      {"hesk_bridge.register_session_restart(None)", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string status = python.exec(c.code);
    if (!c.expected) {
      EXPECT_NE(status.find("TypeError"), std::string::npos) << status;
      continue;
    }
    ASSERT_EQ(status, "ok");
    EXPECT_EQ(python.replies().next(), QByteArray(c.expected));
  }
}

TEST_F(PythonBridge, SessionSignalsReachEveryCallbackInOrderWithMessages) {
  Inbox port;
  const std::string number = std::to_string(port.port());
  ASSERT_EQ(python.exec("hesk_bridge.register_handler(" + number +
                        ", lambda data: reply(data))\n"
                        "hesk_bridge.register_session_restart(lambda ports: reply(repr(ports).encode()))\n"
                        "hesk_bridge.register_session_restart(lambda ports: reply(b'second'))"),
            "ok");
  enqueue(port.port(), "before");
  const char* keys[] = {"protocol", "exit"};
  const int64_t values[] = {41, 42};
  // The signal is queued between the two messages, so both callbacks run, in registration order,
  // between "before" and "after". The ports arrive as a dict from key to value.
  hesk_signal_new_session(2, keys, values);
  enqueue(port.port(), "after");
  EXPECT_EQ(python.replies().next(), QByteArray("before"));
  EXPECT_EQ(python.replies().next(), QByteArray("{'protocol': 41, 'exit': 42}"));
  EXPECT_EQ(python.replies().next(), QByteArray("second"));
  EXPECT_EQ(python.replies().next(), QByteArray("after"));
  python.exec("hesk_bridge.register_handler(" + number + ", None)");
}

TEST_F(PythonBridge, AFailingHandlerDoesNotStopTheMessagesAfterIt) {
  Inbox port;
  const std::string number = std::to_string(port.port());
  ASSERT_EQ(python.exec("def picky(data):\n"
                        "    if data == b'bad': raise ValueError('bad message')\n"
                        "    reply(data)\n"
                        "hesk_bridge.register_handler(" + number + ", picky)"),
            "ok");
  // "bad" raises in the handler, yet "two" is still delivered.
  for (const char* text : {"one", "bad", "two"}) enqueue(port.port(), text);
  EXPECT_EQ(python.replies().next(), QByteArray("one"));
  EXPECT_EQ(python.replies().next(), QByteArray("two"));
  python.exec("hesk_bridge.register_handler(" + number + ", None)");
}

// The client's thread only queues: while a handler holds the interpreter's
// lock without ever letting go, enqueueing and receiving still go through.
TEST_F(PythonBridge, SendingNeverWaitsForTheInterpreterLock) {
  Inbox port;
  const std::string number = std::to_string(port.port());
  // Python reads this flag at its address through ctypes. Release sets it on any exit so the busy
  // loop always ends.
  std::atomic<int> release = 0;
  // Lets the handler go however the test ends.
  struct Release {
    std::atomic<int>& flag;
    ~Release() { flag = 1; }
  } releaseOnExit{release};
  const auto address = std::to_string(reinterpret_cast<uintptr_t>(&release));
  // A 1000 s switch interval keeps the busy loop holding the interpreter lock until the flag is
  // set. The interval is restored afterwards.
  ASSERT_EQ(python.exec("import ctypes, sys\n"
                        "def hog_or_echo(data):\n"
                        "    if data != b'hog':\n"
                        "        return reply(data)\n"
                        "    flag = ctypes.c_int.from_address(" + address + ")\n"
                        "    sys.setswitchinterval(1000)\n"
                        "    reply(b'holding')\n"
                        "    while flag.value == 0: pass\n"
                        "    sys.setswitchinterval(0.005)\n"
                        "hesk_bridge.register_handler(" + number + ", hog_or_echo)"),
            "ok");
  ASSERT_EQ(enqueue(port.port(), "hog"), 0);
  // Waiting for "holding" guarantees the lock is already held before sending starts.
  ASSERT_EQ(python.replies().next(), QByteArray("holding"));

  auto sending = std::async(std::launch::async, [&] {
    return enqueue(port.port(), "while held") == 0 && hesk::postToReceivePort(port.port(), "x", 1) &&
           hesk_is_python_initialized() == 1;
  });
  // If sending needed the lock it would wait for the handler, which waits
  // for us.
  const bool finished = sending.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Released before the ASSERT because the future from std::async blocks in its destructor. A
  // still-blocked send would otherwise never finish.
  release = 1;
  ASSERT_TRUE(finished) << "sending waited for the interpreter lock";
  EXPECT_TRUE(sending.get());
  EXPECT_EQ(port.next(), QByteArray("x"));
  // "while held" was queued during the hog and is handled once the handler returns.
  EXPECT_EQ(python.replies().next(), QByteArray("while held"));
  python.exec("hesk_bridge.register_handler(" + number + ", None)");
}

TEST(MultiprocessingWorker, RecognisesTheCommandLinesMultiprocessingStarts) {
  struct Case {
    std::vector<std::string> args;
    bool worker;
  };
  // Only a "-c" running spawn_main with "--multiprocessing-fork", or the resource tracker's main,
  // counts as a worker, even after interpreter flags. Other "-c" code, a bare "-c", or "-c" after
  // another argument does not.
  const Case cases[] = {
      {{"ombex", "-c", "from multiprocessing.spawn import spawn_main; spawn_main(tracker_fd=5, pipe_handle=7)",
        "--multiprocessing-fork"},
       true},
      {{"ombex", "-B", "-s", "-c", "from multiprocessing.resource_tracker import main;main(4)"}, true},
      {{"ombex"}, false},
      {{"ombex", "--debug"}, false},
      {{"ombex", "-c", "import os; os.system('x')"}, false},
      {{"ombex", "-c"}, false},
      {{"ombex", "tcp://127.0.0.1:8550", "-c"}, false},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    // const_cast because the check takes char**, and the strings outlive argv within the loop.
    for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
    EXPECT_EQ(hesk::isMultiprocessingWorker(int(argv.size()), argv.data()), c.worker) << c.args.back();
  }
}

}  // namespace
}  // namespace hesk_test
