/*
 * When a parent-data widget is replaced, pushes its data into each nearest render object below it.
 */
#include "ui/framework/parent_data_widget.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/render_object_element.h"
#include "ui/rendering/render_box.h"
#include "ui/rendering/render_error_box.h"

#include <unordered_map>

namespace ui {

std::unique_ptr<Element> ParentDataWidget::createElement() const { return std::make_unique<ParentDataElement>(); }

void ParentDataElement::updated(const ProxyWidget&) {
  // Apply to the render objects directly below (through component elements).
  std::function<void(Element&)> apply = [&](Element& e) {
    // The walk stops at the first render-object element on each branch, so deeper render objects
    // are untouched.
    if (RenderObjectElement* ro = e.asRenderObjectElement()) {
      static_cast<const ParentDataWidget&>(widget()).applyParentData(*ro->renderObject());
      return;
    }
    e.visitChildren(apply);
  };
  visitChildren(apply);
}

}  // namespace ui
