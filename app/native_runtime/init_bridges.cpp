/*
 * Always throws, so production mode ends with a readable message instead of a page URL.
 */
#include "app/native_runtime/init_bridges.h"

#include <stdexcept>

namespace app {

std::string initBridgesUnavailable(EnvironmentMap&) {
  throw std::runtime_error(
      "This build has no in-process Python bridge; start it with a page URL to connect to a Python backend.");
}

}  // namespace app
