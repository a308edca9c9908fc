/*
 * Implements the non-virtual BuildContext helpers on top of findRenderObject and the inherited
 * element's widget.
 */
#include "ui/framework/build_context.h"

#include "ui/framework/inherited_widget.h"
#include "ui/rendering/render_box.h"

namespace ui {

RenderBox* BuildContext::findRenderBox() const { return dynamic_cast<RenderBox*>(findRenderObject()); }

Size BuildContext::size() const {
  RenderBox* box = findRenderBox();
  // No box, or a box without a size yet, yields an empty Size.
  return box && box->hasSize() ? box->size() : Size{};
}

const InheritedWidget* BuildContext::inheritedWidgetOf(const InheritedElement& e) {
  return &static_cast<const InheritedWidget&>(e.widget());
}

}  // namespace ui
