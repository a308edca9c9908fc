/*
 * Holds the process-wide MainModule and copies the environment lazily on first request.
 */
#include "app/main_module.h"

namespace app {
namespace {

std::unique_ptr<MainModule>& instance() {
  static std::unique_ptr<MainModule> module = std::make_unique<MainModule>();
  return module;
}

}  // namespace

EnvironmentMap& MainModule::environmentVariables() {
  // Copied once; later changes to the process environment are not seen.
  if (!environment_) environment_ = EnvironmentMap::fromProcess();
  return *environment_;
}

MainModule& mainModule() { return *instance(); }

// References obtained earlier from mainModule dangle after this.
void resetMainModule() { instance() = std::make_unique<MainModule>(); }

}  // namespace app
