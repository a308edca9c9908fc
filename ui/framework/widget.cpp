/*
 * Gives widgets a readable runtime type name for diagnostics.
 */
#include "ui/framework/widget.h"

#include "ui/foundation/type_name.h"

namespace ui {

std::string Widget::typeName() const { return readableTypeName(typeid(*this)); }

}  // namespace ui
