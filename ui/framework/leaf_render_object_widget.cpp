/*
 * Gives every leaf render-object widget a LeafRenderObjectElement, whose child hooks do nothing.
 */
#include "ui/framework/leaf_render_object_widget.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/rendering/render_box.h"
#include "ui/rendering/render_error_box.h"

#include <unordered_map>

namespace ui {

std::unique_ptr<Element> LeafRenderObjectWidget::createElement() const {
  return std::make_unique<LeafRenderObjectElement>();
}

}  // namespace ui
