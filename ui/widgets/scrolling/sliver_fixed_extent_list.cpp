/*
 * Connects the fixed-extent list widget to its render sliver: the element becomes the sliver's
 * child manager, and the item extent is set at creation and again on every update.
 */
#include "ui/widgets/scrolling/sliver_fixed_extent_list.h"

#include "ui/rendering/render_sliver_fixed_extent_list.h"

namespace ui {

std::unique_ptr<RenderObject> SliverFixedExtentList::createRenderObject(BuildContext& context) const {
  // The context here is the widget's own element, which SliverMultiBoxAdaptorWidget::createElement
  // makes a SliverMultiBoxAdaptorElement.
  return std::make_unique<RenderSliverFixedExtentList>(static_cast<SliverMultiBoxAdaptorElement&>(context),
                                                       props.itemExtent);
}

void SliverFixedExtentList::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSliverFixedExtentList&>(r).setItemExtent(props.itemExtent);
}

}  // namespace ui
