/*
 * Updates a proxy element: the old widget is kept alive for updated(), then a forced rebuild makes
 * build() return the new child widget.
 */
#include "ui/framework/proxy_element.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/element.h"
#include "ui/framework/error_widget.h"

namespace ui {

void ProxyElement::update(WidgetRef newWidget) {
  WidgetRef old = widgetRef();
  Element::update(std::move(newWidget));
  updated(static_cast<const ProxyWidget&>(*old));
  setDirty(true);
  rebuild();
}

WidgetRef ProxyElement::build() { return static_cast<const ProxyWidget&>(widget()).childWidget(); }

}  // namespace ui
