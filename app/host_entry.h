// The executable's whole run: a multiprocessing worker's command line runs
// that worker headless; anything else starts the Qt application, the main
// window (created hidden), the client's entry and the event loop.
#pragma once

#include "hesk_bridge/runtime_host.h"

#include <memory>

namespace app {

int runHost(int argc, char** argv, std::shared_ptr<hesk::RuntimeHost> runtimeHost);

}  // namespace app
