// The bootstrap script the launcher hands to the runtime host: a Python
// program that sets up console capture, the exit-code transport and the
// arguments, then runs the application module as `python -m` would.
#pragma once

#include <string>
#include <vector>

namespace app {

// The template with its four placeholders.
extern const char* const kBootstrapTemplate;

// The template with each placeholder replaced by the JSON encoding of its
// value (also a Python literal). An empty `argv` becomes [""], as Python
// itself gives a program started without arguments.
std::string fillBootstrapTemplate(const std::string& consoleLogPath, const std::string& moduleName,
                                  const std::vector<std::string>& argv, const std::string& hostExecutable);

}  // namespace app
