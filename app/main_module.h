// The entry's process-wide state: written once by main and prepareApp before
// the application host is built, read-only afterwards. The platform pieces
// it drives (window, runtime host, bridges, root mounting) are injected so
// that tests can supply their own.
#pragma once

#include "app/environment_map.h"
#include "app/native_runtime/init_bridges.h"
#include "app/window_manager.h"
#include "hesk_bridge/runtime_host.h"
#include "tundel/boot_status.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppPlatform {
  std::shared_ptr<WindowManager> windowManager;
  std::shared_ptr<hesk::RuntimeHost> runtimeHost;
  InitBridges initBridges = initBridgesUnavailable;
  // Mounts the root widget, handing it the client's unmodified arguments.
  std::function<void(const std::vector<std::string>& args)> mountRoot;
};

class MainModule {
 public:
  // The command-line arguments with one "--debug" removed by prepareApp.
  std::vector<std::string> _args;
  std::optional<std::string> pageUrl;
  std::string assetsDir;
  std::optional<std::string> appDir;
  std::optional<std::string> consoleLogPath;
  tundel::BootStatusNotifier _bootStatus{tundel::BootStatus{}};
  AppPlatform platform;

  // The environment for the Python program: a copy of the process
  // environment taken at first use.
  EnvironmentMap& environmentVariables();

 private:
  std::optional<EnvironmentMap> environment_;
};

MainModule& mainModule();
// Starts over with a fresh module; for tests.
void resetMainModule();

}  // namespace app
