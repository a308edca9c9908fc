// The client in production mode for the tests: the packaged program comes
// from the folder named by the first argument instead of "app" beside the
// executable, and every boot status is printed on its own line, so that a
// test can follow the boot from outside the process.
#include "app/host_entry.h"
#include "app/main_module.h"
#include "hesk_bridge/python_runtime.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void printStatus(const tundel::BootStatus& status) {
  QByteArray message = QByteArray::fromStdString(status.message.value_or("")).toPercentEncoding();
  std::printf("boot-status %s %s %s %s\n", status.stage == tundel::BootStage::preparing ? "preparing" : "startingUp",
              status.ready ? "ready" : "loading", status.message ? "message" : "none", message.constData());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (hesk::isMultiprocessingWorker(argc, argv)) return hesk::runMultiprocessingWorker(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s APP_DIR [client arguments...]\n", argv[0]);
    return 2;
  }
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  auto& status = app::mainModule()._bootStatus;
  status.addListener([&status] { printStatus(status.value()); });
  return app::runHost(int(args.size()) - 1, args.data(), std::make_shared<hesk::BundledRuntimeHost>(argv[1]));
}
