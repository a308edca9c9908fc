/*
 * Builds a RenderExcludeSemantics from the excluding flag and, on rebuild, passes the new flag to
 * the existing render object.
 */
#include "ui/widgets/semantics/exclude_semantics.h"

#include "ui/rendering/render_semantics.h"

namespace ui {

std::unique_ptr<RenderObject> ExcludeSemantics::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderExcludeSemantics>(props.excluding);
}

void ExcludeSemantics::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderExcludeSemantics&>(r).setExcluding(props.excluding);
}

}  // namespace ui
