/*
 * Builds the wheel picker. Its state sets up a FixedExtentScrollController (the caller's or its
 * own) with the extent and loop on every build, picks snapping or clamping physics, and lays out a
 * SliverListWheel in a CustomScrollView once a LayoutBuilder knows the viewport size. A
 * scroll-update listener around it turns the offset into the selected item and reports changes.
 * Looping multiplies the child count by kLoopRounds and maps each index back with a modulo.
 */
#include "ui/widgets/scrolling/list_wheel_scroll_view.h"

#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/scrolling/clamping_scroll_physics.h"
#include "ui/widgets/scrolling/custom_scroll_view.h"
#include "ui/widgets/scrolling/fixed_extent_scroll_physics.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/scrolling/scroll_notification.h"
#include "ui/widgets/scrolling/scroll_position.h"
#include "ui/widgets/scrolling/sliver_list_wheel.h"
#include "ui/widgets/scrolling/sliver_padding.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Looping lists stand in the middle of this many rounds.
constexpr int kLoopRounds = 10000;

class ListWheelScrollViewState final : public State<ListWheelScrollView> {
 public:
  // selected_ starts at the initial item, so the first update that lands on that item is not
  // reported as a change.
  void initState() override { selected_ = controller().initialItem(); }
  void dispose() override {
    // The controller may outlive this list: it starts afresh elsewhere.
    controller().setLooping(0, 0);
  }

  WidgetRef build(BuildContext& context) override {
    const ListWheelScrollView::Props& p = widget().props;
    FixedExtentScrollController* c = &controller();
    c->setItemExtent(p.itemExtent);
    // Called on every build, so changes to looping or itemCount move the loop base; half the
    // rounds lie before the start. Example: 12 items give a base of 5000 * 12 = 60000.
    c->setLooping(p.looping ? p.itemCount : 0, kLoopRounds);
    ScrollPhysicsRef physics = p.snapping
                                   ? ScrollPhysicsRef(std::make_shared<const FixedExtentScrollPhysics>(p.itemExtent))
                                   : ScrollPhysicsRef(std::make_shared<const ClampingScrollPhysics>());
    // Example: 12 looping items give 120000 children.
    const int count = p.looping ? p.itemCount * kLoopRounds : p.itemCount;
    const ListWheelConfig config{.itemExtent = p.itemExtent,
                                 .diameterRatio = p.diameterRatio,
                                 .perspective = p.perspective,
                                 .offAxisFraction = p.offAxisFraction,
                                 .useMagnifier = p.useMagnifier,
                                 .magnification = p.magnification,
                                 .squeeze = p.squeeze,
                                 .overAndUnderCenterOpacity = p.overAndUnderCenterOpacity};
    auto list = [props = p, config, c, physics, count](BuildContext&, const BoxConstraints& box) -> WidgetRef {
      // Only the height is read; with an unbounded height the viewport counts as one item.
      const double viewport = std::isfinite(box.maxHeight) ? box.maxHeight : props.itemExtent;
      // The first and last items can reach the middle.
      const double pad = std::max(0.0, (viewport - props.itemExtent) / 2);
      auto item = [props](BuildContext& context, int index) -> WidgetRef {
        // The modulo maps looped children back to real items; with a count of 0 the index passes
        // through unchanged.
        const int real = props.itemCount > 0 ? index % props.itemCount : index;
        return props.itemBuilder ? props.itemBuilder(context, real) : nullptr;
      };
      SliverChildDelegate delegate = SliverChildDelegate::builder(item, count);
      delegate.addRepaintBoundaries = false;
      // Items beyond the viewport's flat half may still show on the cylinder.
      const double reach = RenderSliverListWheel::visibleReach(config, viewport);
      // The cache covers whatever part of the reach lies beyond half the viewport, plus one item,
      // so items turning onto the visible cylinder are already built.
      return make<CustomScrollView>(
          {.controller = c,
           .physics = physics,
           .cacheExtent = std::max(0.0, reach - viewport / 2) + props.itemExtent,
           .slivers = {make<SliverPadding>(
               {.padding = EdgeInsets::symmetric(0, pad),
                .sliver = make<SliverListWheel>({.delegate = std::move(delegate), .config = config})})}});
    };
    return make<NotificationListener<ScrollUpdateNotification>>({
        .onNotification =
            [this](const ScrollUpdateNotification& n) {
              const auto& props = widget().props;
              // Only the wheel's own scrolling (depth 0) counts, not nested scrollables; a
              // non-positive extent would make the division below meaningless.
              if (n.depth() != 0 || props.itemExtent <= 0) return false;
              // Example: offset 130 and extent 40 give item 3; looping, offset 2400120 gives
              // 60003, and 60003 % 12 = 3.
              int item = int(std::round(n.metrics.pixels / props.itemExtent));
              if (props.looping && props.itemCount > 0) item %= props.itemCount;
              if (item != selected_) {
                selected_ = item;
                if (const auto fn = props.onSelectedItemChanged) fn(item);
              }
              // Returning false lets the notification keep bubbling to ancestors.
              return false;
            },
        // Pages and wheels show no scrollbar.
        .child = make<ScrollConfiguration>({.behavior = ScrollConfiguration::withoutScrollbars(context),
                                            .child = make<LayoutBuilder>({.builder = list})}),
    });
  }

 private:
  // The caller's controller if one is given, else own_, which starts at item 0.
  FixedExtentScrollController& controller() { return widget().props.controller ? *widget().props.controller : own_; }
  FixedExtentScrollController own_{{.initialItem = 0}};
  int selected_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> ListWheelScrollView::createState() const {
  return std::make_unique<ListWheelScrollViewState>();
}

}  // namespace ui
