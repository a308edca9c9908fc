#include "ui/widgets/widget.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

namespace ui {

std::string Widget::typeName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  if (name.rfind("ui::", 0) == 0) name = name.substr(4);
  // Template widgets: keep the readable head only ("NotificationListener<...>").
  return name;
}

}  // namespace ui
