// Opens the in-process protocol and exit ports and returns the page URL
// "heskbridge://<port>", putting the ports into the environment if absent.
#pragma once

#include "app/environment_map.h"

#include <functional>
#include <string>

namespace app {

using InitBridges = std::function<std::string(EnvironmentMap& environment)>;

// The in-process bridge is not part of this build yet: production mode
// reports that clearly instead of starting without a backend.
std::string initBridgesUnavailable(EnvironmentMap& environment);

}  // namespace app
