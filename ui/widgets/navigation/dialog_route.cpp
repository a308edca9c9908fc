/*
 * DialogRoute is a non-opaque modal route that keeps its state, builds its page from the builder
 * in its options and fades it in along a curve. PopupRoute is the same with a transparent barrier
 * that is always dismissible. showDialog pushes a DialogRoute on the navigator found from the
 * context.
 */
#include "ui/widgets/navigation/dialog_route.h"

#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/page_transitions_builder.h"

namespace ui {

// Opaque is false, so the routes below stay behind the barrier, and maintainState keeps the
// dialog's state.
DialogRoute::DialogRoute(RouteSettings settings, DialogRouteOptions options)
    : ModalRoute(std::move(settings), {.transitionDuration = options.transitionDuration,
                                       .opaque = false,
                                       .maintainState = true,
                                       .barrierColor = options.barrierColor,
                                       .barrierDismissible = options.barrierDismissible,
                                       .barrierLabel = options.barrierLabel}),
      options_(std::move(options)) {}

WidgetRef DialogRoute::buildPage(BuildContext& context, const AnimationRef&, const AnimationRef&) {
  // With no builder, the page is null.
  return options_.builder ? options_.builder(context) : nullptr;
}

WidgetRef DialogRoute::buildTransitions(BuildContext&, const AnimationRef& animation, const AnimationRef&,
                                        WidgetRef child) {
  // The opacity is the options' curve applied to t, easeOut by default.
  return animatedBy(animation, [curve = options_.curve, child](double t) -> WidgetRef {
    return make<Opacity>({.opacity = Curve::apply(curve, t), .child = child});
  });
}

PopupRoute::PopupRoute(RouteSettings settings, DialogRouteOptions options)
    : DialogRoute(std::move(settings), [&] {
        options.barrierColor = Color::transparent();
        options.barrierDismissible = true;
        return std::move(options);
      }()) {}

std::shared_ptr<RouteFuture> showDialog(BuildContext& context, DialogRouteOptions options, bool useRootNavigator) {
  NavigatorState* navigator = Navigator::maybeOf(context, useRootNavigator);
  // With no navigator, the result is a fresh RouteFuture tied to no route.
  if (!navigator) return std::make_shared<RouteFuture>();
  return navigator->push(std::make_shared<DialogRoute>(RouteSettings{.name = "dialog"}, std::move(options)));
}

}  // namespace ui
