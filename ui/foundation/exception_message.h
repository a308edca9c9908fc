// The message of the exception being handled, for the catch-all handlers
// that turn any failure (whatever was thrown) into a debug line or an error
// box.
#pragma once

#include <string>

namespace ui {

// Only inside a catch block: what() of a std::exception, a fixed text for
// anything else that was thrown.
std::string currentExceptionMessage();

}  // namespace ui
