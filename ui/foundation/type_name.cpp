/*
 * Demangles type_info names through the C++ ABI for diagnostics, keeping the raw name when
 * demangling fails.
 */
#include "ui/foundation/type_name.h"

#include <cstdlib>

#include <cxxabi.h>

namespace ui {

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  const char* mangled = type.name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  // Only a leading prefix is removed; later ui:: qualifiers stay in the name.
  if (name.rfind("ui::", 0) == 0) name = name.substr(4);
  return name;
}

}  // namespace ui
