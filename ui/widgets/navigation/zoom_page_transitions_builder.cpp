/*
 * Builds the zoom route transition. The entering page fades in and scales up on its own animation.
 * The secondary animation then scales that whole result further while a later route covers it.
 */
#include "ui/widgets/navigation/zoom_page_transitions_builder.h"

#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/transform.h"

namespace ui {

namespace {

WidgetRef scaled(double scale, WidgetRef child) {
  return make<Transform>(
      {.transform = Matrix4::scaling(scale, scale), .alignment = Alignment::center(), .child = std::move(child)});
}

}  // namespace

WidgetRef ZoomPageTransitionsBuilder::buildTransitions(ModalRoute&, BuildContext&, const AnimationRef& animation,
                                                       const AnimationRef& secondaryAnimation,
                                                       WidgetRef child) const {
  // With the default style, a curved value of 0 gives opacity 0 at scale 0.85, and a curved value
  // of 1 gives opacity 1 at scale 1.
  WidgetRef entering = animatedBy(animation, [style = style_, child](double t) -> WidgetRef {
    const double c = Curve::apply(style.curve, t);
    return make<Opacity>(
        {.opacity = c, .child = scaled(style.enterBeginScale + (1 - style.enterBeginScale) * c, child)});
  });
  // This wraps the entering widget, so the two scales multiply; at a curved value of 1 the exit
  // scale is 1.05.
  return animatedBy(secondaryAnimation, [style = style_, entering](double s) -> WidgetRef {
    const double c = Curve::apply(style.curve, s);
    return scaled(1 + (style.exitEndScale - 1) * c, entering);
  });
}

}  // namespace ui
