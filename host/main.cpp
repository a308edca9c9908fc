// The executable's entry: help and version without a window; otherwise the
// client's whole run. The packaged Python program lives in "app" beside the
// executable.
#include "app/host_entry.h"
#include "hesk_bridge/python_runtime.h"
#include "host/command_line.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (!hesk::isMultiprocessingWorker(argc, argv)) {
    if (const auto text = host::informationRequest(host::arguments(argc, argv))) {
      std::fputs(text->c_str(), stdout);
      return 0;
    }
  }
  return app::runHost(argc, argv, std::make_shared<hesk::BundledRuntimeHost>());
}
