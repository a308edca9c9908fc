// The session's hot path. BM_ApplySmallPatch: one patch packet that changes
// one property, decoded and applied by the session (no transport).
// BM_PatchRoundTrip: the same over loopback TCP with the Python test
// backend: the client sends an update, the backend answers with a patch,
// the client applies it; CPU time per iteration is the client's side.
#include "tundel/backend/tundel_backend.h"
#include "tundel/protocol/packet.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/state.h"

#include "../in_process_channel.h"
#include "../qt_benchmark_main.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tundel;

// A page with one view holding Text 11.
const ValueMap kPagePatch{
    {"views", ValueList{ValueMap{{"_c", "View"},
                                 {"_i", 10},
                                 {"route", "/"},
                                 {"controls", ValueList{ValueMap{{"_c", "Text"}, {"_i", 11}, {"value", "0"}}}}}}}};

QByteArray patchPacket(const std::string& value) {
  const ValueList patch{ValueList{0}, ValueList{0, 0, "value", value}};
  return encodeMessagePacket(Message{MessageAction::patchControl, ValueMap{{"id", 11}, {"patch", patch}}});
}

void BM_ApplySmallPatch(benchmark::State& state) {
  ui::silenceDebugPrint();
  bench::InProcessChannel* channel = nullptr;
  TundelBackendOptions options;
  options.pageUrl = "loopback";
  options.channelBuilder = bench::InProcessChannel::builder(channel);
  auto session = TundelBackend::create(std::move(options));
  session->onRouteUpdated("/");
  session->updatePageSize(ui::Size{800, 600});
  if (!bench::spinUntil([&] { return channel && channel->sent > 0; })) {
    state.SkipWithError("the session did not connect");
    return;
  }
  channel->receive(encodeMessagePacket(
      Message{MessageAction::registerClient, ValueMap{{"session_id", "s"}, {"page_patch", kPagePatch}}}));
  ControlRef text = session->controlsIndex().get(11);
  if (!text) {
    state.SkipWithError("registration failed");
    return;
  }
  // Two alternating values, so that every patch changes the property.
  const QByteArray packets[2] = {patchPacket("first value"), patchPacket("second value")};
  size_t i = 0;
  for (auto _ : state) {
    channel->receive(packets[i++ & 1]);
  }
  if (text->getString("value").empty()) state.SkipWithError("patches were not applied");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplySmallPatch);

// The test backend's driver: under $OMBEX_SOURCE_DIR when set, else in the
// source tree two levels above this executable (<source>/<build>/bench/).
QString driverPath() {
  const QString root = qEnvironmentVariableIsSet("OMBEX_SOURCE_DIR")
                           ? qEnvironmentVariable("OMBEX_SOURCE_DIR")
                           : QCoreApplication::applicationDirPath() + "/../..";
  return root + "/tools/test_backend/driver.py";
}

// The Python test backend as a child process, driven by JSON lines.
class Driver {
 public:
  Driver() {
    process_.start("/usr/bin/python3", {"-u", driverPath(), "--tcp", "127.0.0.1"});
    const std::string ready = line();
    const size_t at = ready.find("\"port\": ");
    if (at != std::string::npos) port = std::stoi(ready.substr(at + 8));
  }
  ~Driver() {
    process_.kill();
    process_.waitForFinished(3000);
  }
  void post(const std::string& command) { process_.write((command + "\n").c_str()); }
  std::string line() {
    bench::spinUntil([&] {
      pending_ += process_.readAllStandardOutput();
      return pending_.contains('\n') || process_.state() == QProcess::NotRunning;
    });
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0) return {};
    std::string out = pending_.left(end).toStdString();
    pending_.remove(0, end + 1);
    return out;
  }
  int port = 0;

 private:
  QProcess process_;
  QByteArray pending_;
};

void BM_PatchRoundTrip(benchmark::State& state) {
  ui::silenceDebugPrint();
  Driver driver;
  if (driver.port == 0) {
    state.SkipWithError("the test backend did not start");
    return;
  }
  TundelBackendOptions options;
  options.pageUrl = "tcp://127.0.0.1:" + std::to_string(driver.port);
  auto session = TundelBackend::create(std::move(options));
  session->onRouteUpdated("/");
  session->updatePageSize(ui::Size{800, 600});
  driver.post(R"({"cmd": "accept"})");
  driver.line();
  // One command per line.
  driver.post(R"({"cmd": "register", "args": {"page_patch": {"views": [{"_c": "View", "_i": 10, "route": "/", )"
              R"("controls": [{"_c": "Text", "_i": 11, "value": "0"}]}]}}})");
  driver.line();
  if (!bench::spinUntil([&] { return !session->isLoading(); })) {
    state.SkipWithError("registration failed");
    return;
  }
  ControlRef text = session->controlsIndex().get(11);
  driver.post(R"({"cmd": "reflect", "args": {"control_id": 11}})");

  int64_t n = 0;
  for (auto _ : state) {
    ++n;
    session->updateControl(11, ValueMap{{"n", n}});
    if (!bench::spinUntil([&] { return text->get<int64_t>("echo", -1) == n; })) {
      state.SkipWithError("no answer from the backend");
      break;
    }
  }
  session->updateControl(11, ValueMap{{"stop", true}});
  driver.line();
  state.counters["round_trips_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  session->dispose();
}
BENCHMARK(BM_PatchRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

OMBEX_QT_BENCHMARK_MAIN();
