// The few options the executable answers itself, before any window exists.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The arguments after the program name.
std::vector<std::string> arguments(int argc, char** argv);

// The text to print and exit with for "--help"/"-h" or "--version", or
// nothing when the arguments are for the client.
std::optional<std::string> informationRequest(const std::vector<std::string>& args);

}  // namespace host
