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

#include <algorithm>

namespace ui {

ModalBottomSheetRoute::ModalBottomSheetRoute(RouteSettings settings, ModalBottomSheetOptions options)
    : ModalRoute(std::move(settings), {.transitionDuration = options.transitionDuration,
                                       .opaque = false,
                                       .barrierColor = options.barrierColor,
                                       .barrierDismissible = options.isDismissible}),
      options_(std::move(options)) {}

double ModalBottomSheetRoute::sheetHeight() const {
  RenderBox* box = sheetKey_.currentRenderBox();
  return box && box->hasSize() ? box->size().height : 0;
}

void ModalBottomSheetRoute::dragBy(double dy) {
  const double height = sheetHeight();
  if (!controller() || height <= 0) return;
  controller()->setValue(controller()->value() - dy / height);
}

void ModalBottomSheetRoute::dragEnd(double velocity) {
  if (!controller()) return;
  const bool close = velocity > options_.closeVelocity || (velocity >= 0 && controller()->value() < 0.5);
  if (close && navigator() && isCurrent()) {
    navigator()->pop();
  } else {
    controller()->forward();
  }
}

WidgetRef ModalBottomSheetRoute::buildPage(BuildContext& context, const AnimationRef& animation,
                                           const AnimationRef&) {
  WidgetRef content = options_.builder ? options_.builder(context) : nullptr;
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
    const double maxHeight = tall ? c.maxHeight : c.maxHeight * 9.0 / 16.0;
    // Full width, as tall as its content up to the limit.
    return make<ConstrainedBox>(
        {.constraints = BoxConstraints{c.maxWidth, c.maxWidth, 0, maxHeight}, .child = sheet});
  }});
  // Slides by its own height: 0 shows it, 1 is just below the screen.
  WidgetRef sliding = animatedBy(animation, [limited](double t) -> WidgetRef {
    return make<FractionalTranslation>({.translation = {0, 1 - t}, .child = limited});
  });
  return make<Align>({.alignment = Alignment::bottomCenter(), .child = std::move(sliding)});
}

std::shared_ptr<RouteFuture> showModalBottomSheet(BuildContext& context, ModalBottomSheetOptions options) {
  NavigatorState* navigator = Navigator::maybeOf(context);
  if (!navigator) return std::make_shared<RouteFuture>();
  return navigator->push(
      std::make_shared<ModalBottomSheetRoute>(RouteSettings{.name = "bottom sheet"}, std::move(options)));
}

}  // namespace ui
