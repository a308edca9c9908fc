/*
 * Rethrows the exception in flight to read its message, so it needs an active handler.
 */
#include "ui/foundation/exception_message.h"

#include <exception>

namespace ui {

std::string currentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace ui
