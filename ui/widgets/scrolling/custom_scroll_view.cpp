/*
 * Composes a Scrollable whose viewport builder creates a Viewport over the slivers, driven by the
 * ScrollPosition the Scrollable supplies.
 */
#include "ui/widgets/scrolling/custom_scroll_view.h"

#include "ui/widgets/scrolling/scrollable.h"
#include "ui/widgets/scrolling/viewport.h"

namespace ui {

WidgetRef CustomScrollView::build(BuildContext&) const {
  // Computed once so the Scrollable and the Viewport share the same direction.
  const AxisDirection direction = axisDirectionOf(props.scrollDirection, props.reverse);
  const RenderViewport::Config config{.axisDirection = direction,
                                      .cacheExtent = props.cacheExtent,
                                      .shrinkWrap = props.shrinkWrap,
                                      .clip = props.clipBehavior};
  return make<Scrollable>({
      .axisDirection = direction,
      .controller = props.controller,
      .physics = props.physics,
      .viewportBuilder =
          [config, slivers = props.slivers](BuildContext&, const std::shared_ptr<ScrollPosition>& position) {
            return make<Viewport>({.config = config, .offset = position, .slivers = slivers});
          },
  });
}

}  // namespace ui
