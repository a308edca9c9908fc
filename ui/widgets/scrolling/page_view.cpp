/*
 * Builds a PageView as a ListView of fixed-extent pages inside a LayoutBuilder, so the page extent
 * follows the viewport size. The controller (the caller's or own_) supplies the viewportFraction
 * that the physics, the layout and the page arithmetic share. A scroll-update listener rounds the
 * offset to a page and reports changes through onPageChanged.
 */
#include "ui/widgets/scrolling/page_view.h"

#include "ui/framework/state.h"
#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/scrolling/clamping_scroll_physics.h"
#include "ui/widgets/scrolling/list_view.h"
#include "ui/widgets/scrolling/page_scroll_physics.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/scrolling/scroll_notification.h"
#include "ui/widgets/scrolling/scroll_position.h"

#include <cmath>

namespace ui {

namespace {

class PageViewState final : public State<PageView> {
 public:
  WidgetRef build(BuildContext& context) override {
    const PageView::Props& p = widget().props;
    PageController* controller = p.controller ? p.controller : &own_;
    const double fraction = controller->viewportFraction();
    ScrollPhysicsRef physics = p.physics;
    // Physics given by the caller take precedence; otherwise page snapping uses the same fraction
    // as the layout.
    if (!physics) {
      physics = p.pageSnapping ? ScrollPhysicsRef(std::make_shared<const PageScrollPhysics>(fraction))
                               : ScrollPhysicsRef(std::make_shared<const ClampingScrollPhysics>());
    }
    auto list = [props = p, controller, fraction, physics](BuildContext&, const BoxConstraints& c) -> WidgetRef {
      // Example: width 400 and fraction 0.8 give pages of 320 and 40 of padding at each end, which
      // centres the first and last pages; an unbounded viewport gets no padding.
      const double viewport = props.scrollDirection == Axis::horizontal ? c.maxWidth : c.maxHeight;
      const double extent = viewport * fraction;
      const double pad = props.padEnds && std::isfinite(viewport) ? std::max(0.0, (viewport - extent) / 2) : 0.0;
      return make<ListView>({.scrollDirection = props.scrollDirection,
                             .reverse = props.reverse,
                             .controller = controller,
                             .physics = physics,
                             .padding = props.scrollDirection == Axis::horizontal ? EdgeInsets::symmetric(pad, 0)
                                                                                  : EdgeInsets::symmetric(0, pad),
                             .itemExtent = extent,
                             .itemBuilder = props.itemBuilder,
                             .itemCount = props.itemCount,
                             .children = props.children,
                             .cacheExtent = 0,
                             .clipBehavior = props.clipBehavior});
    };
    return make<NotificationListener<ScrollUpdateNotification>>({
        .onNotification =
            [this, fraction](const ScrollUpdateNotification& n) {
              // Only this view's own scrolling (depth 0) counts, and a zero viewport would divide
              // by zero.
              if (n.depth() != 0 || n.metrics.viewportDimension <= 0) return false;
              // Example: offset 500, viewport 400 and fraction 1 give 1.25, reported as page 1.
              const int page = int(std::round(n.metrics.pixels / (n.metrics.viewportDimension * fraction)));
              if (page != lastPage_) {
                lastPage_ = page;
                // The callback is read from the current widget, so a rebuilt view's new callback
                // is the one called.
                if (const auto fn = widget().props.onPageChanged) fn(page);
              }
              // Returning false lets the notification keep bubbling to ancestors.
              return false;
            },
        // Pages and wheels show no scrollbar.
        .child = make<ScrollConfiguration>({.behavior = ScrollConfiguration::withoutScrollbars(context),
                                            .child = make<LayoutBuilder>({.builder = list})}),
    });
  }
  // lastPage_ starts at the initial page so that page is never reported as a change; with no
  // caller's controller this is 0, matching own_'s default options.
  void initState() override { lastPage_ = widget().props.controller ? widget().props.controller->initialPage() : 0; }

 private:
  // Used when props.controller is null; default options give page 0 and a fraction of 1.
  PageController own_;
  int lastPage_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> PageView::createState() const { return std::make_unique<PageViewState>(); }

}  // namespace ui
