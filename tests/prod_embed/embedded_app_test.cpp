// An application embedded in another one's page, both Python programs in
// this process's interpreter: the host program's "TundelApp" control gets a
// bridge of its own, the host starts the child program on it, and the child's
// page shows inside the host's. Only one program runs per process, so one
// test covers the whole life.
#include "app/native_runtime/native_runtime.h"
#include "app/native_runtime/run_python.h"
#include "hesk_bridge/runtime_host.h"
#include "../app/app_fixture.h"
#include "tests/test_paths.h"
#include "tundel/backend/tundel_backend.h"
#include "tundel/tundel_app.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

#include <gtest/gtest.h>

namespace app {
namespace {

using testing::AppFixture;

// The host page shows a "TundelApp" control on a bridge of its own; when it
// reports its port, a child program starts on it in a thread. The child shows
// a page with a button; a click adds a second view. Once the host drops the
// control, the child finds its port closed and ends, and so does the host.
constexpr const char* kPrograms = R"(
import os, sys, threading, time
sys.path.insert(0, os.path.join(os.environ["OMBEX_SOURCE_DIR"], "tools", "test_backend"))
import hesk_bridge
from tundel_backend import PATCH_CONTROL, bridge_client, encode_message

host_port = int(os.environ["TUNDEL_HESK_BRIDGE_PORT"])
host = bridge_client(hesk_bridge, host_port)
host.register(page_patch={"views": [{"_c": "View", "_i": 10, "route": "/", "controls": [
    {"_c": "Text", "_i": 11, "value": "host page"},
    {"_c": "TundelApp", "_i": 12, "url": "heskbridge://", "height": 400}]}]})
child_port = int(host.expect_event(name="connect", target=12)["data"])
print("child port differs", child_port != host_port)

def child_program():
    child = bridge_client(hesk_bridge, child_port)
    request = child.register(page_patch={"views": [{"_c": "View", "_i": 10, "route": "/", "controls": [
        {"_c": "Text", "_i": 11, "value": "child page"},
        {"_c": "TextButton", "_i": 12, "content": "press", "on_click": True}]}]})
    print("child registered at", request["page"]["route"])
    child.expect_event(name="click", target=12)
    child.patch(1, [[0, {"views": [1]}], [1, 1, 1, {"_c": "View", "_i": 20, "route": "/detail", "controls": [
        {"_c": "Text", "_i": 21, "value": "child detail"}]}]])
    popped = child.expect_event(name="view_pop", target=1)
    print("child popped", popped["data"]["route"])
    # The client closes the port when the control goes: sends fail from then on.
    while hesk_bridge.send(child_port, encode_message(PATCH_CONTROL, {"id": 1, "patch": [[0]]})):
        time.sleep(0.02)
    child.close()
    print("child ended")

child = threading.Thread(target=child_program)
child.start()
host.expect_event(name="drop_child", target=1)
host.patch(10, [[0, {"controls": [1]}], [2, 1, 1]])
child.join()
)";

bool spinUntil(ui::TestHost& host, const std::function<bool()>& done, int deadlineMs = 30'000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > deadlineMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    host.pumpAndSettle();
  }
  return true;
}

class EmbeddedApp : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    resetNativeRuntime();
    nativeRuntime().operations.hardExit = nullptr;
    nativeRuntime().exitProcess = [this](int code) { exits.push_back(code); };
  }
  void TearDown() override {
    // The sessions end before the bridges they use.
    host.pumpWidget(ui::make<ui::SizedBox>({}));
    resetNativeRuntime();
    AppFixture::TearDown();
  }

  std::vector<int> exits;
  ui::TestHost host{{800, 600}};
};

TEST_F(EmbeddedApp, ShowsAChildProgramsPageAndEndsItsSessionWithTheControl) {
  const QString appDir = QString::fromStdString(tempPath("app"));
  QDir().mkpath(appDir);
  QFile main(appDir + "/main.py");
  ASSERT_TRUE(main.open(QIODevice::WriteOnly));
  main.write(kPrograms);
  main.close();
  mainModule().platform.runtimeHost = std::make_shared<hesk::BundledRuntimeHost>(appDir.toStdString());

  EnvironmentMap& env = mainModule().environmentVariables();
  env.putIfAbsent("OMBEX_SOURCE_DIR", sourcePath("").toStdString());
  tundel::TundelBackendOptions options;
  options.pageUrl = initBridges(env);
  options.channelBuilder = channelBuilder();
  options.dataChannelFactory = dataChannelFactory();
  std::shared_ptr<tundel::TundelBackend> session;
  host.pumpWidget(ui::make<tundel::TundelApp>({
      .options = std::move(options),
      .onBackendCreated = [&](const std::shared_ptr<tundel::TundelBackend>& created) { session = created; },
  }));
  const std::string log = tempPath("console.log");
  std::optional<std::optional<std::string>> outcome;
  [](auto task, auto& out) -> QCoro::Task<> { out = co_await std::move(task); }(
      runPython(appDir.toStdString(), {}, env, log), outcome);
  auto shown = [&](const char* text) { return host.exists(ui::Finder::byText(text)); };
  auto console = [&] {
    QFile file(QString::fromStdString(log));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(no console log)");
  };

  // 1. The child's page inside the host's.
  ASSERT_TRUE(spinUntil(host, [&] { return shown("host page") && shown("child page"); }))
      << "host page shown: " << shown("host page") << ", console:\n" << console();
  EXPECT_EQ(session->error(), "");

  // 2. A click reaches the child program, which opens a second view.
  host.tap(ui::Finder::byText("press"));
  ASSERT_TRUE(spinUntil(host, [&] { return shown("child detail"); })) << console();

  // 3. Back pops the child's view, not the host's.
  host.sendKeyDown(ui::LogicalKey::escape());
  host.sendKeyUp(ui::LogicalKey::escape());
  ASSERT_TRUE(spinUntil(host, [&] { return !shown("child detail"); })) << console();
  EXPECT_TRUE(shown("host page"));

  // 4. The host drops the control: the child's session ends, its program
  // sees its port closed, and both programs end.
  session->triggerControlEventById(1, "drop_child");
  ASSERT_TRUE(spinUntil(host, [&] { return outcome.has_value(); })) << console();
  EXPECT_FALSE(shown("child page"));
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_EQ(console(), "child port differs True\nchild registered at /\nchild popped /detail\nchild ended\n");
}

}  // namespace
}  // namespace app
