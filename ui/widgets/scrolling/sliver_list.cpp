/*
 * Creates the variable-extent list's render sliver with its element as the child manager; this
 * widget has no settings to push on update.
 */
#include "ui/widgets/scrolling/sliver_list.h"

#include "ui/rendering/render_sliver_list.h"

namespace ui {

std::unique_ptr<RenderObject> SliverList::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderSliverList>(static_cast<SliverMultiBoxAdaptorElement&>(context));
}

}  // namespace ui
