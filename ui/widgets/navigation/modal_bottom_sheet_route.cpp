/*
 * Implements a bottom sheet route whose page is a coloured column: an optional drag handle above
 * flexible content. The column is wrapped in a vertical drag detector, capped in height by a
 * layout builder and slid up by the route's animation. Drags call dragBy and dragEnd, which move
 * the route's animation controller directly, measured in the sheet's laid-out height, and then
 * either pop the route or run it forward. Scrollables built through scrollableBuilder get a
 * controller whose positions offer each drag delta to SheetDragHandOff first, so sheet and content
 * share one gesture.
 */
#include "ui/widgets/navigation/modal_bottom_sheet_route.h"

#include "ui/rendering/render_box.h"
#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/page_transitions_builder.h"
#include "ui/widgets/scrolling/scroll_controller.h"
#include "ui/widgets/scrolling/scroll_drag_hand_off.h"

#include <algorithm>

namespace ui {

namespace {

// Drags of the content move the sheet first while it is not fully open, and
// again once the content is back at its top.
class SheetDragHandOff final : public ScrollDragHandOff {
 public:
  // The route owns this; positions hold it weakly.
  explicit SheetDragHandOff(ModalBottomSheetRoute& route) : route_(&route) {}

  // Splits one scroll delta between sheet and content and returns what the content should still
  // take. Example, opening: height 400, sheet value 0.75, delta 150. The room is 0.25 × 400 = 100,
  // so dragBy(-100) raises the value to 1 and 50 is left to scroll.
  double takeDelta(const ScrollMetrics& metrics, double delta) override {
    AnimationController* sheet = route_->controller();
    const double height = route_->sheetHeight();
    // With no laid-out sheet, or when another route is on top, the content takes the whole delta.
    if (!sheet || height <= 0 || !route_->isCurrent()) return delta;
    double used = 0;
    if (delta > 0) {
      // Up: the sheet opens the rest of the way first.
      used = std::min(delta, (1 - sheet->value()) * height);
    } else {
      // Down: the content goes back to its top first.
      const double contentRoom = std::max(0.0, metrics.pixels - metrics.minScrollExtent);
      // Example, closing: content 30 past its top, delta -50. Then used = min(0, -20) = -20, so
      // the content scrolls back 30 and the sheet drops by 20. If the room covers the whole delta,
      // used is 0.
      used = std::min(0.0, delta + contentRoom);
    }
    if (used != 0) route_->dragBy(-used);
    return delta - used;
  }

  // A release is claimed only while the sheet is not fully open. A fling on fully opened content
  // is left to the scroll position.
  bool takeRelease(const ScrollMetrics&, double velocity) override {
    AnimationController* sheet = route_->controller();
    if (!sheet || sheet->value() >= 1 || !route_->isCurrent()) return false;
    // The offset's velocity runs against the sheet's downward one.
    route_->dragEnd(-velocity);
    return true;
  }

 private:
  ModalBottomSheetRoute* route_;
};

// Hands the drags of every scrollable using it to the sheet.
class SheetScrollController final : public ScrollController {
 public:
  explicit SheetScrollController(std::weak_ptr<ScrollDragHandOff> handOff) : handOff_(std::move(handOff)) {}
  // Each attached position consults the sheet; detach clears that again, so a position moved
  // elsewhere stops feeding this route.
  void attach(std::shared_ptr<ScrollPosition> position) override {
    position->setDragHandOff(handOff_);
    ScrollController::attach(std::move(position));
  }
  void detach(ScrollPosition& position) override {
    position.setDragHandOff({});
    ScrollController::detach(position);
  }

 private:
  std::weak_ptr<ScrollDragHandOff> handOff_;
};

}  // namespace

ModalBottomSheetRoute::ModalBottomSheetRoute(RouteSettings settings, ModalBottomSheetOptions options)
    : ModalRoute(std::move(settings), {.transitionDuration = options.transitionDuration,
                                       .opaque = false,
                                       .barrierColor = options.barrierColor,
                                       .barrierDismissible = options.isDismissible}),
      options_(std::move(options)) {
  // With drag disabled, no hand-off exists and the controller carries an empty weak reference.
  std::weak_ptr<ScrollDragHandOff> handOff;
  if (options_.enableDrag) {
    handOff_ = std::make_shared<SheetDragHandOff>(*this);
    handOff = handOff_;
  }
  // Created in every case because scrollableBuilder always receives a controller.
  scrollController_ = std::make_unique<SheetScrollController>(handOff);
}

ModalBottomSheetRoute::~ModalBottomSheetRoute() = default;

double ModalBottomSheetRoute::sheetHeight() const {
  RenderBox* box = sheetKey_.currentRenderBox();
  // Zero until layout has happened. dragBy and takeDelta treat zero as "do nothing", which also
  // avoids dividing by it.
  return box && box->hasSize() ? box->size().height : 0;
}

void ModalBottomSheetRoute::dragBy(double dy) {
  const double height = sheetHeight();
  if (!controller() || height <= 0) return;
  // Converts pixels to animation value. With height 400, dy = 100 (downward) lowers the value by
  // 0.25.
  controller()->setValue(controller()->value() - dy / height);
}

void ModalBottomSheetRoute::dragEnd(double velocity) {
  if (!controller()) return;
  // Examples: value 0.4 at velocity 0 closes; value 0.4 at velocity -200 springs back; value 0.9
  // at velocity 800 closes because 800 exceeds the default threshold of 700.
  const bool close = velocity > options_.closeVelocity || (velocity >= 0 && controller()->value() < 0.5);
  // Only the current route pops. A close decision on a route that is no longer current reopens the
  // sheet instead.
  if (close && navigator() && isCurrent()) {
    navigator()->pop();
  } else {
    controller()->forward();
  }
}

WidgetRef ModalBottomSheetRoute::buildPage(BuildContext& context, const AnimationRef& animation,
                                           const AnimationRef&) {
  // scrollableBuilder takes precedence over builder. With neither, the column holds only the
  // optional handle.
  WidgetRef content = options_.scrollableBuilder ? options_.scrollableBuilder(context, *scrollController_)
                      : options_.builder         ? options_.builder(context)
                                                 : nullptr;
  WidgetList column;
  if (options_.showDragHandle) {
    column.push_back(make<Align>(
        {.alignment = Alignment::topCenter(),
         .child = make<Padding>(
             {.padding = EdgeInsets::symmetric(0, 11),
              .child = make<SizedBox>({.width = 32.0,
                                       .height = 4.0,
                                       .child = make<ColoredBox>({.color = options_.dragHandleColor})})})}));
  }
  if (content) column.push_back(make<Flexible>({.child = std::move(content)}));
  WidgetRef sheet = make<ColoredBox>({.color = options_.backgroundColor,
                                      .child = make<Column>({.mainAxisSize = MainAxisSize::min,
                                                             .crossAxisAlignment = CrossAxisAlignment::stretch,
                                                             .children = std::move(column)}),
                                      .key = sheetKey_});
  if (options_.enableDrag) {
    // The callbacks hold the route weakly, so the widgets do not keep it alive; once it is gone,
    // drags are ignored.
    std::weak_ptr<Route> weak = shared_from_this();
    GestureDetector::Props drag;
    drag.onVerticalDragUpdate = [weak](const DragUpdateDetails& d) {
      if (auto r = std::static_pointer_cast<ModalBottomSheetRoute>(weak.lock()))
        r->dragBy(d.primaryDelta.value_or(0));
    };
    drag.onVerticalDragEnd = [weak](const DragEndDetails& d) {
      if (auto r = std::static_pointer_cast<ModalBottomSheetRoute>(weak.lock()))
        r->dragEnd(d.primaryVelocity.value_or(0));
    };
    drag.behavior = HitTestBehavior::opaque;
    drag.child = std::move(sheet);
    sheet = make<GestureDetector>(std::move(drag));
  }
  const bool tall = options_.isScrollControlled;
  WidgetRef limited = make<LayoutBuilder>({.builder = [tall, sheet](BuildContext&, const BoxConstraints& c) {
    // Example: with 800 available, a sheet that is not scroll-controlled stops at 800 × 9 / 16 =
    // 450.
    const double maxHeight = tall ? c.maxHeight : c.maxHeight * 9.0 / 16.0;
    // Full width, as tall as its content up to the limit.
    return make<ConstrainedBox>(
        {.constraints = BoxConstraints{c.maxWidth, c.maxWidth, 0, maxHeight}, .child = sheet});
  }});
  // Slides by its own height: 0 shows it, 1 is just below the screen.
  WidgetRef sliding = animatedBy(animation, [limited](double t) -> WidgetRef {
    // At t = 0.5 the sheet is shifted down by half its own height.
    return make<FractionalTranslation>({.translation = {0, 1 - t}, .child = limited});
  });
  return make<Align>({.alignment = Alignment::bottomCenter(), .child = std::move(sliding)});
}

std::shared_ptr<RouteFuture> showModalBottomSheet(BuildContext& context, ModalBottomSheetOptions options) {
  NavigatorState* navigator = Navigator::maybeOf(context);
  // Without a navigator, nothing is pushed and a fresh future is returned.
  if (!navigator) return std::make_shared<RouteFuture>();
  return navigator->push(
      std::make_shared<ModalBottomSheetRoute>(RouteSettings{.name = "bottom sheet"}, std::move(options)));
}

}  // namespace ui
