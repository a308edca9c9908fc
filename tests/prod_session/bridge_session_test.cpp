// Production mode inside this test process: the session talks through the
// protocol bridge to a Python program in the embedded interpreter. Only one
// program runs per process, so one test covers its whole life.
#include "app/native_runtime/native_runtime.h"
#include "app/native_runtime/run_python.h"
#include "../app/app_fixture.h"
#include "tests/test_paths.h"
#include "tundel/backend/tundel_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>

namespace app {
namespace {

using testing::AppFixture;

// Runs the event loop until `done` holds; the deadline only keeps a broken
// test from hanging.
bool spinUntil(const std::function<bool()>& done, int deadlineMs = 30'000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > deadlineMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

class BridgeSession : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    resetNativeRuntime();
    // The process must survive the program's end.
    nativeRuntime().operations.hardExit = nullptr;
    nativeRuntime().exitProcess = [this](int code) { exits.push_back(code); };
  }
  void TearDown() override {
    if (session) session->dispose();
    session.reset();
    resetNativeRuntime();
    AppFixture::TearDown();
  }

  void startSession() {
    tundel::TundelBackendOptions options;
    options.pageUrl = mainModule().pageUrl.value_or("");
    options.channelBuilder = channelBuilder();
    options.dataChannelFactory = dataChannelFactory();
    session = tundel::TundelBackend::create(std::move(options));
    session->onRouteUpdated("/");
    session->updatePageSize(ui::Size{800, 600});
  }
  std::string value(int64_t id) const {
    tundel::ControlRef control = session->controlsIndex().get(id);
    return control ? control->getString("value") : "(no control)";
  }

  std::vector<int> exits;
  std::shared_ptr<tundel::TundelBackend> session;
};

TEST_F(BridgeSession, APythonProgramRegistersExchangesAndEndsWithZero) {
  const QString appDir = QString::fromStdString(tempPath("app"));
  QDir().mkpath(appDir);
  QFile main(appDir + "/main.py");
  ASSERT_TRUE(main.open(QIODevice::WriteOnly));
  main.write(R"(
import os, sys
sys.path.insert(0, os.path.join(os.environ["OMBEX_SOURCE_DIR"], "tools", "test_backend"))
import hesk_bridge
from tundel_backend import bridge_client

client = bridge_client(hesk_bridge, int(os.environ["TUNDEL_HESK_BRIDGE_PORT"]))
request = client.expect_register()
print("registered route", request["page"]["route"])
client.answer_register(page_patch={"views": [{"_c": "View", "_i": 10, "route": "/", "controls": [
    {"_c": "Text", "_i": 11, "value": "first"}]}]})
for n in range(50):
    client.set_property(11, "value", "patch %d" % n)
event = client.expect_event(name="click", target=11)
client.set_property(11, "value", "clicked with " + event["data"])
)");
  main.close();
  mainModule().platform.runtimeHost = std::make_shared<hesk::BundledRuntimeHost>(appDir.toStdString());

  EnvironmentMap& env = mainModule().environmentVariables();
  env.putIfAbsent("OMBEX_SOURCE_DIR", sourcePath("").toStdString());
  mainModule().pageUrl = initBridges(env);
  // The session sends its registration before Python has a handler: the
  // packet waits in the retries.
  startSession();
  ASSERT_TRUE(spinUntil([&] { return nativeRuntime().protocolRetries->pending() > 0; }));

  const std::string log = tempPath("console.log");
  std::optional<std::optional<std::string>> outcome;
  [](auto task, auto& out) -> QCoro::Task<> { out = co_await std::move(task); }(
      runPython(appDir.toStdString(), {}, env, log), outcome);

  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));
  EXPECT_EQ(session->error(), "");
  ASSERT_TRUE(spinUntil([&] { return value(11) == "patch 49"; })) << value(11);
  session->triggerControlEventById(11, "click", tundel::Value("the mouse"));
  ASSERT_TRUE(spinUntil([&] { return value(11) == "clicked with the mouse"; })) << value(11);

  ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(exits, std::vector<int>{0});
  QFile console(QString::fromStdString(log));
  ASSERT_TRUE(console.open(QIODevice::ReadOnly));
  EXPECT_EQ(console.readAll(), "registered route /\n");
}

// Retrying for a Python handler that never comes waits on timers: over a few
// seconds the process uses next to no CPU (a spinning retry would use all of
// one core).
TEST_F(BridgeSession, ABridgeWithoutAHandlerCostsNoCpu) {
  EnvironmentMap env;
  mainModule().pageUrl = initBridges(env);
  auto channel = channelBuilder()([] {}, [](const QByteArray&) {});
  QCoro::waitFor(channel->connect());
  for (int i = 0; i < 5; ++i) channel->send(QByteArray("packet ") + QByteArray::number(i));
  ASSERT_EQ(nativeRuntime().protocolRetries->pending(), 5u);

  const double before = processCpuSeconds();
  QEventLoop loop;
  QTimer::singleShot(3000, &loop, &QEventLoop::quit);
  loop.exec();
  const double used = processCpuSeconds() - before;
  EXPECT_EQ(nativeRuntime().protocolRetries->pending(), 5u) << "still waiting for a handler";
  EXPECT_LT(used, 0.3) << "CPU seconds used in 3 s of waiting";
}

}  // namespace
}  // namespace app
