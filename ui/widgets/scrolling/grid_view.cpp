/*
 * Builds a grid as a CustomScrollView holding one SliverGrid, wrapped in a SliverPadding when
 * padding is set; the other scroll options pass straight through.
 */
#include "ui/widgets/scrolling/grid_view.h"

#include "ui/widgets/scrolling/sliver_grid.h"
#include "ui/widgets/scrolling/sliver_padding.h"

namespace ui {

WidgetRef GridView::build(BuildContext&) const {
  // An itemBuilder selects the lazy builder form with itemCount and findChildIndex; without one,
  // the eager children list is used and those two are ignored.
  SliverChildDelegate delegate = props.itemBuilder ? SliverChildDelegate::builder(props.itemBuilder, props.itemCount,
                                                                                  props.findChildIndex)
                                                   : SliverChildDelegate::list(props.children);
  delegate.addRepaintBoundaries = props.addRepaintBoundaries;
  WidgetRef sliver = make<SliverGrid>({.delegate = std::move(delegate), .gridDelegate = props.gridDelegate});
  // The padding sits inside the scroll view, around the grid's sliver, so it scrolls with the
  // items.
  if (props.padding) sliver = make<SliverPadding>({.padding = *props.padding, .sliver = std::move(sliver)});
  return make<CustomScrollView>({.scrollDirection = props.scrollDirection,
                                 .reverse = props.reverse,
                                 .controller = props.controller,
                                 .physics = props.physics,
                                 .shrinkWrap = props.shrinkWrap,
                                 .cacheExtent = props.cacheExtent,
                                 .clipBehavior = props.clipBehavior,
                                 .slivers = {std::move(sliver)}});
}

}  // namespace ui
