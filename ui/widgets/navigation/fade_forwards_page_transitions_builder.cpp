/*
 * Combines two animations: the route's own animation slides the page in from the right while
 * fading it in, and the secondary animation wraps that result, sliding it left and fading it out
 * when a route pushes over it.
 */
#include "ui/widgets/navigation/fade_forwards_page_transitions_builder.h"

#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/effects/opacity.h"

namespace ui {

WidgetRef FadeForwardsPageTransitionsBuilder::buildTransitions(ModalRoute&, BuildContext&,
                                                               const AnimationRef& animation,
                                                               const AnimationRef& secondaryAnimation,
                                                               WidgetRef child) const {
  WidgetRef entering = animatedBy(animation, [style = style_, child](double t) -> WidgetRef {
    // With c as the curved t, the page starts enterBeginOffset of its width to the right and fully
    // clear; at c 0.5 with 0.25 it is 0.125 right and half opaque.
    const double c = Curve::apply(style.curve, t);
    return make<FractionalTranslation>({.translation = {(1 - c) * style.enterBeginOffset, 0},
                                        .child = make<Opacity>({.opacity = c, .child = child})});
  });
  return animatedBy(secondaryAnimation, [style = style_, entering](double s) -> WidgetRef {
    // At s 1 the page sits exitEndOffset of its width to the left with opacity 0.
    const double c = Curve::apply(style.curve, s);
    return make<FractionalTranslation>({.translation = {-c * style.exitEndOffset, 0},
                                        .child = make<Opacity>({.opacity = 1 - c, .child = entering})});
  });
}

}  // namespace ui
