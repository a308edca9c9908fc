// The bridges that initBridges opens and the launcher's handling of the exit
// code, with the runtime host's ports but no Python: the test posts to the
// ports what the program would send.
#include "app/native_runtime/bootstrap_template.h"
#include "app/native_runtime/native_runtime.h"
#include "app/native_runtime/run_python.h"
#include "app_fixture.h"
#include "hesk_bridge/receive_ports.h"
#include "tundel/transport/embedded_bridge.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <thread>

namespace app {
namespace {

using testing::AppFixture;

// What the optional operations were asked, for a table of operations.
struct Recorded {
  // Static so that the plain function pointers installed as operations, which cannot capture
  // anything, can still record their calls. SetUp clears them before each test.
  static inline std::vector<std::string> sessionSignals;
  static inline std::vector<int> hardExits;
  static void clear() {
    sessionSignals.clear();
    hardExits.clear();
  }
};

// Flattens one session signal into "key=value;" pairs so that a test can compare a whole call as
// one string. For example, keys {protocol, exit} with values {41, 42} become
// "protocol=41;exit=42;".
void recordSignal(size_t count, const char* const* keys, const int64_t* values) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += std::string(keys[i]) + "=" + std::to_string(values[i]) + ";";
  Recorded::sessionSignals.push_back(text);
}
void recordHardExit(int code) { Recorded::hardExits.push_back(code); }

class NativeRuntimeTest : public AppFixture {
 protected:
  // Resets the runtime before installing the recording operations, so no bridges or operations
  // from an earlier test survive. exitProcess is replaced so that an exit code is recorded instead
  // of ending the test process.
  void SetUp() override {
    AppFixture::SetUp();
    resetNativeRuntime();
    Recorded::clear();
    exits.clear();
    NativeRuntime& runtime = nativeRuntime();
    runtime.operations.signalNewSession = recordSignal;
    runtime.operations.hardExit = recordHardExit;
    runtime.exitProcess = [this](int code) { exits.push_back(code); };
  }
  // Resets again so that the bridges opened by the test are released before the fixture tears
  // down.
  void TearDown() override {
    resetNativeRuntime();
    AppFixture::TearDown();
  }

  // Sends what the program's exit function sends, then lets it arrive.
  void postExit(const QByteArray& text) {
    // An ASSERT inside a helper only returns from the helper, so the calling test keeps running
    // after a refused post. Delivery still needs the event loop to run.
    ASSERT_TRUE(hesk::postToReceivePort(nativeRuntime().exitBridge->port(), text.constData(), size_t(text.size())));
  }

  // Codes passed to exitProcess, in call order. Tests compare them with Recorded::hardExits to
  // check that both received the same single code.
  std::vector<int> exits;
};

TEST_F(NativeRuntimeTest, InitBridgesOpensTwoPortsAndTellsEveryone) {
  EnvironmentMap env;
  // Set before initBridges so that the test can check that an existing exit-port variable is kept
  // while the protocol-port variable is still filled in.
  env.putIfAbsent("TUNDEL_HESK_BRIDGE_EXIT_PORT", "from the parent");
  const std::string url = initBridges(env);

  NativeRuntime& runtime = nativeRuntime();
  const int64_t protocol = runtime.protocolBridge->port();
  const int64_t exit = runtime.exitBridge->port();
  EXPECT_NE(protocol, exit);
  EXPECT_EQ(url, "heskbridge://" + std::to_string(protocol));
  EXPECT_EQ(env.value("TUNDEL_HESK_BRIDGE_PORT"), std::to_string(protocol));
  EXPECT_EQ(env.value("TUNDEL_HESK_BRIDGE_EXIT_PORT"), "from the parent");
  // Exactly one session signal, carrying the protocol port first and then the exit port.
  EXPECT_EQ(Recorded::sessionSignals,
            std::vector<std::string>{"protocol=" + std::to_string(protocol) + ";exit=" + std::to_string(exit) + ";"});
  EXPECT_TRUE(channelBuilder());

  // An embedded application gets a bridge of its own, closed by dispose.
  ASSERT_TRUE(tundel::embeddedBridgeFactory());
  // Each call of the factory opens a new port, distinct from both runtime bridges and from the
  // other embedded bridges.
  tundel::EmbeddedHeskBridge first = tundel::embeddedBridgeFactory()();
  tundel::EmbeddedHeskBridge second = tundel::embeddedBridgeFactory()();
  EXPECT_NE(first.port, protocol);
  EXPECT_NE(first.port, exit);
  EXPECT_NE(first.port, second.port);
  EXPECT_TRUE(first.channelBuilder && first.dataChannelFactory);
  EXPECT_TRUE(hesk::postToReceivePort(first.port, "x", 1));
  first.dispose();
  EXPECT_FALSE(hesk::postToReceivePort(first.port, "x", 1)) << "its port is closed";
  second.dispose();

  // The id of a data channel must not collide with the protocol bridge's port number.
  auto channel = dataChannelFactory()->open();
  EXPECT_NE(int64_t(channel->id()), protocol);
  channel->close();
}

TEST_F(NativeRuntimeTest, OptionalOperationsMayBeMissingButMessagingMayNotFail) {
  EnvironmentMap env;
  // With both optional operations unset, initBridges must not call through a null pointer, and
  // pythonAlreadyRunning answers false.
  nativeRuntime().operations.signalNewSession = nullptr;
  nativeRuntime().operations.isPythonInitialized = nullptr;
  EXPECT_NO_THROW(initBridges(env));
  EXPECT_FALSE(pythonAlreadyRunning());

  // The reset drops the bridges, so channelBuilder stays empty until initBridges runs again.
  resetNativeRuntime();
  EXPECT_FALSE(channelBuilder()) << "no channel builder before the bridges exist";
  // A non-zero result from initMessaging makes initBridges throw, and the message names the code,
  // here "code 7".
  nativeRuntime().operations.initMessaging = [] { return 7; };
  try {
    initBridges(env);
    ADD_FAILURE() << "initBridges succeeded though the messaging failed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("code 7"), std::string::npos) << e.what();
  }
}

TEST_F(NativeRuntimeTest, MessagesArriveOnTheUiThreadInOrder) {
  EnvironmentMap env;
  initBridges(env);
  auto& bridge = *nativeRuntime().protocolBridge;
  std::vector<QByteArray> received;
  bridge.listen([&](const QByteArray& message) { received.push_back(message); });
  // Python's threads post; the bytes wait for the UI thread's event loop.
  std::thread python([port = bridge.port()] {
    // Ten one-byte messages "0" to "9" are followed by ninety two-byte ones "10" to "99", so each
    // size matches the number of digits.
    for (int i = 0; i < 100; ++i) hesk::postToReceivePort(port, QByteArray::number(i).constData(), i < 10 ? 1 : 2);
  });
  python.join();
  // The poster thread is joined first, so all 100 messages are queued before processEvents runs.
  // That single call must deliver them in posting order.
  EXPECT_TRUE(received.empty()) << "nothing is delivered on the posting thread";
  QCoreApplication::processEvents();
  ASSERT_EQ(received.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(received[size_t(i)], QByteArray::number(i));
}

TEST_F(NativeRuntimeTest, LauncherStartsMainWithTheFilledBootstrap) {
  EnvironmentMap& env = mainModule().environmentVariables();
  initBridges(env);
  auto result = runPython("/apps/demo", {"--debug"}, env, "/cache/console.log");
  ASSERT_EQ(runtime->runs.size(), 1u);
  const auto& run = runtime->runs[0];
  // The program file is the app directory plus "/main.pyc". The bootstrap script is the template
  // filled with the log path, module "main", the arguments and this executable's path.
  EXPECT_EQ(run.programFile, "/apps/demo/main.pyc");
  EXPECT_EQ(run.environment, env.entries());
  EXPECT_EQ(run.bootstrapScript,
            fillBootstrapTemplate("/cache/console.log", "main", {"--debug"},
                                  QCoreApplication::applicationFilePath().toStdString()));
}

TEST_F(NativeRuntimeTest, ExitCodesEndTheProcessExceptOneHundred) {
  struct Case {
    QByteArray text;
    std::optional<int> endsWith;  // none: stays up with the console log
  };
  // Only 100 keeps the process up, even with surrounding whitespace or line ends. Empty or
  // unparsable text, including "1e2", counts as 0, and negative codes pass through unchanged.
  const Case cases[] = {
      {"0", 0}, {"3", 3}, {"100", std::nullopt}, {"100\n", std::nullopt}, {" 100 \r\n", std::nullopt},
      {"", 0},  {"abc", 0}, {"-2", -2},        {"1e2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Calling SetUp per case gives each case fresh recordings and bridges, and the TearDown at the
    // end of the loop pairs with it.
    SetUp();
    const std::string log = tempPath("console.log");
    QFile file(QString::fromStdString(log));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This text becomes the launcher's result when the code is 100.
    file.write("Traceback ...\nRuntimeError: boom\n");
    file.close();
    initBridges(mainModule().environmentVariables());

    std::optional<std::optional<std::string>> outcome;
    // The coroutine stores the launcher's result in outcome, which stays empty until the task
    // completes. The inner optional is none when the process ends and holds the console log text
    // when it stays up.
    [](auto task, auto& out) -> QCoro::Task<> { out = co_await std::move(task); }(
        runPython("/apps/demo", {}, mainModule().environmentVariables(), log), outcome);
    postExit(c.text);
    // If this second message were handled, exits would hold two codes instead of one.
    postExit("5");  // a second signal is not handled
    QCoreApplication::processEvents();
    ASSERT_TRUE(outcome.has_value());
    if (c.endsWith) {
      // The hard-exit operation and exitProcess each receive the same code exactly once.
      EXPECT_EQ(Recorded::hardExits, std::vector<int>{*c.endsWith});
      EXPECT_EQ(exits, std::vector<int>{*c.endsWith});
      EXPECT_EQ(*outcome, std::nullopt);
    } else {
      EXPECT_TRUE(exits.empty());
      EXPECT_EQ(*outcome, "Traceback ...\nRuntimeError: boom\n");
    }
    TearDown();
  }
}

TEST_F(NativeRuntimeTest, ExitWithoutLogOrWithoutCode) {
  initBridges(mainModule().environmentVariables());
  std::optional<std::optional<std::string>> outcome;
  [](auto task, auto& out) -> QCoro::Task<> { out = co_await std::move(task); }(
      runPython("/apps/demo", {}, mainModule().environmentVariables(), tempPath("never-written.log")), outcome);
  postExit("100");
  QCoreApplication::processEvents();
  ASSERT_TRUE(outcome.has_value());
  // A missing log file yields an empty string, not none, so the process still stays up.
  EXPECT_EQ(*outcome, "") << "no log file: an empty error text";

  // The exit bridge ending without a code counts as 0.
  SetUp();
  initBridges(mainModule().environmentVariables());
  outcome.reset();
  [](auto task, auto& out) -> QCoro::Task<> { out = co_await std::move(task); }(
      runPython("/apps/demo", {}, mainModule().environmentVariables(), tempPath("console.log")), outcome);
  // Closing the bridge records exit code 0 at once, which is why the check below runs without
  // processEvents.
  nativeRuntime().exitBridge->close();
  EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(NativeRuntimeTest, AProgramAlreadyRunningIsNotStartedAgain) {
  // Reporting an initialized interpreter makes runPythonApp skip the launch. No run is recorded,
  // and the outcome is none without any events being processed.
  nativeRuntime().operations.isPythonInitialized = [] { return 1; };
  initBridges(mainModule().environmentVariables());
  std::optional<std::optional<std::string>> outcome;
  [](auto task, auto& out) -> QCoro::Task<> { out = co_await std::move(task); }(runPythonApp({}), outcome);
  EXPECT_TRUE(runtime->runs.empty());
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(*outcome, std::nullopt);
}

// Argument lists become lists of double-quoted strings with quotes and backslashes escaped and
// non-ASCII kept as is. An empty list becomes [""], the value Python has with no script.
TEST(BootstrapTemplate, PlaceholdersBecomePythonLiterals) {
  struct Case {
    std::vector<std::string> argv;
    const char* argvLiteral;
  };
  const Case cases[] = {
      {{}, R"([""])"},
      {{"--debug"}, R"(["--debug"])"},
      {{"a b", "quote\"d", "back\\slash", "ünï"}, R"(["a b","quote\"d","back\\slash","ünï"])"},
  };
  for (const Case& c : cases) {
    // The log path holds backslashes and quotes to check the escaping inside the open(...)
    // literal.
    const std::string script = fillBootstrapTemplate("C:\\Users\\me\\\"log\".txt", "main", c.argv, "/opt/ombex");
    EXPECT_NE(script.find(std::string("sys.argv = ") + c.argvLiteral + "\n"), std::string::npos) << c.argvLiteral;
    EXPECT_NE(script.find(R"(open("C:\\Users\\me\\\"log\".txt", "w")"), std::string::npos);
    EXPECT_NE(script.find(R"(_run_module_as_main("main"))"), std::string::npos);
    EXPECT_NE(script.find(R"(sys.executable = sys._base_executable = "/opt/ombex")"), std::string::npos);
    // No placeholder text may remain anywhere in the script.
    for (const char* placeholder : {"{outLogFilename}", "{module_name}", "{argv}", "{host_executable}"})
      EXPECT_EQ(script.find(placeholder), std::string::npos) << placeholder;
  }
}

}  // namespace
}  // namespace app
