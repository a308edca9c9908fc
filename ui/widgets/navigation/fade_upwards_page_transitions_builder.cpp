/*
 * Slides the page up from beginOffset of its height below its place while fading it in, with
 * separate curves for slide and fade. The secondary animation is ignored, so the page below does
 * not move.
 */
#include "ui/widgets/navigation/fade_upwards_page_transitions_builder.h"

#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/effects/opacity.h"

namespace ui {

WidgetRef FadeUpwardsPageTransitionsBuilder::buildTransitions(ModalRoute&, BuildContext&,
                                                              const AnimationRef& animation, const AnimationRef&,
                                                              WidgetRef child) const {
  return animatedBy(animation, [style = style_, child](double t) -> WidgetRef {
    const double slide = Curve::apply(style.slideCurve, t);
    // For example, a slide value of 0.6 leaves the page 0.4 × 0.25 = 0.1 of its height low.
    return make<FractionalTranslation>(
        {.translation = {0, (1 - slide) * style.beginOffset},
         .child = make<Opacity>({.opacity = Curve::apply(style.fadeCurve, t), .child = child})});
  });
}

}  // namespace ui
