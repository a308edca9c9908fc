/*
 * Builds the iOS-style page transition. The page, with a back-swipe strip on its left edge when
 * the route could pop, slides in from the right with a shadow at its leading edge. The whole
 * entering page is shifted left by the secondary animation when another route covers it. A swipe
 * moves the route's controller directly, and on release it either pops the route or runs the
 * controller forward.
 */
#include "ui/widgets/navigation/cupertino_page_transitions_builder.h"

#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/navigator.h"

#include <algorithm>

namespace ui {

namespace {

// The strip at the left edge that takes the page back by hand.
WidgetRef backSwipeStrip(ModalRoute& route, const CupertinoPageTransitionsBuilder::Style& style) {
  // The gesture callbacks hold only a weak pointer, so they do nothing once the route is gone and
  // do not keep it alive.
  std::weak_ptr<Route> weak = route.shared_from_this();
  auto routeOf = [weak]() { return std::static_pointer_cast<ModalRoute>(weak.lock()); };
  // This is the navigator's width in pixels, at least 1 so that the drag math never divides by
  // zero.
  auto width = [routeOf]() {
    auto r = routeOf();
    return r && r->navigator() ? std::max(1.0, r->navigator()->context().size().width) : 1.0;
  };
  GestureDetector::Props g;
  g.behavior = HitTestBehavior::translucent;
  g.onHorizontalDragStart = [routeOf](const DragStartDetails&) {
    if (auto r = routeOf()) r->startUserGesture();
  };
  g.onHorizontalDragUpdate = [routeOf, width](const DragUpdateDetails& d) {
    auto r = routeOf();
    if (!r || !r->controller()) return;
    // Dragging right lowers the value: on width 400, a 100-pixel drag from 1.0 gives 0.75.
    r->controller()->setValue(r->controller()->value() - d.primaryDelta.value_or(0) / width());
  };
  auto finish = [routeOf, width, fling = style.flingVelocity](double velocity) {
    auto r = routeOf();
    if (!r || !r->controller()) return;
    r->stopUserGesture();
    // For example, 800 pixels per second on width 400 is 2, which is over the default fling of
    // 1.0.
    const double v = velocity / width();  // widths per second, positive to the right
    // A fast fling right pops and a fast fling left stays. A slow release pops only below half
    // shown; for example, v 0.5 at value 0.4 pops.
    const bool pop = v > fling || (std::abs(v) <= fling && r->controller()->value() < 0.5);
    // The route pops only while it is still current; otherwise the page returns to fully shown.
    if (pop && r->navigator() && r->isCurrent()) r->navigator()->pop();
    else r->controller()->forward();
  };
  g.onHorizontalDragEnd = [finish](const DragEndDetails& d) { finish(d.primaryVelocity.value_or(0)); };
  // A cancel counts as a release with zero velocity, so the position alone decides.
  g.onHorizontalDragCancel = [finish] { finish(0); };
  // The strip runs the full height, is edgeWidth wide at the left, and is added after the child,
  // so it lies above the page.
  return make<Positioned>({.left = 0.0,
                           .top = 0.0,
                           .bottom = 0.0,
                           .width = style.edgeWidth,
                           .child = make<GestureDetector>(std::move(g))});
}

}  // namespace

WidgetRef CupertinoPageTransitionsBuilder::buildTransitions(ModalRoute& route, BuildContext&,
                                                            const AnimationRef& animation,
                                                            const AnimationRef& secondaryAnimation,
                                                            WidgetRef child) const {
  // Only a route that could pop anyway may be swiped back.
  const bool swipeable = route.isCurrent() && route.navigator() && route.navigator()->canPop() &&
                         route.popDisposition() == PopDisposition::pop;
  WidgetList layers = {child};
  if (swipeable) layers.push_back(backSwipeStrip(route, style_));
  WidgetRef page = make<Stack>({.fit = StackFit::expand, .children = std::move(layers)});

  // This is read once per build, so the choice between following the finger and using a curve
  // changes only when the transition rebuilds.
  const bool byHand = route.userGestureInProgress();
  WidgetRef entering = animatedBy(animation, [style = style_, page, animation, byHand](double t) -> WidgetRef {
    // A swipe follows the finger exactly; otherwise the curve of the direction.
    const bool back = animation && animation->status() == AnimationStatus::reverse;
    // The page is shifted right by 1 minus c of its width: at c 0 it is fully off to the right,
    // and at c 1 it is in place.
    const double c = byHand ? t : Curve::apply(back ? style.reverseCurve : style.curve, t);
    // The shadow sits just left of the page, outside its bounds, which is why this stack uses
    // Clip::none; its opacity follows c.
    auto shadow = make<Positioned>(
        {.left = -style.shadowWidth,
         .top = 0.0,
         .bottom = 0.0,
         .width = style.shadowWidth,
         .child = make<Opacity>({.opacity = c, .child = make<ColoredBox>({.color = style.shadowColor})})});
    return make<FractionalTranslation>(
        {.translation = {1 - c, 0},
         .child = make<Stack>({.fit = StackFit::expand, .clipBehavior = Clip::none, .children = {page, shadow}})});
  });
  // As a route pushes over this one, s goes from 0 to 1 and this page moves left by up to parallax
  // of its width, a third by default.
  return animatedBy(secondaryAnimation, [style = style_, entering](double s) -> WidgetRef {
    return make<FractionalTranslation>(
        {.translation = {-Curve::apply(style.curve, s) * style.parallax, 0}, .child = entering});
  });
}

}  // namespace ui
