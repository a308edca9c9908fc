/*
 * Creates a RenderMergeSemantics, which takes no settings, so there is no update step.
 */
#include "ui/widgets/semantics/merge_semantics.h"

#include "ui/rendering/render_semantics.h"

namespace ui {

std::unique_ptr<RenderObject> MergeSemantics::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderMergeSemantics>();
}

}  // namespace ui
