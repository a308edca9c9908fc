// Readable C++ type names for diagnostics ("Padding", not "N2ui7PaddingE").
#pragma once

#include <string>
#include <typeinfo>

namespace ui {

// The demangled name without the toolkit's own "ui::" prefix.
std::string readableTypeName(const std::type_info& type);

}  // namespace ui
