/*
 * Nests two animated wrappers around the page. The inner one follows the route's own animation: it
 * clips the page to a rectangle growing up from the bottom edge and shifts it down. The outer one
 * follows the secondary animation and shifts everything up as the route above enters.
 */
#include "ui/widgets/navigation/open_upwards_page_transitions_builder.h"

#include "ui/widgets/effects/clip_path.h"
#include "ui/widgets/effects/fractional_translation.h"

#include <QPainterPath>

namespace ui {

WidgetRef OpenUpwardsPageTransitionsBuilder::buildTransitions(ModalRoute&, BuildContext&,
                                                              const AnimationRef& animation,
                                                              const AnimationRef& secondaryAnimation,
                                                              WidgetRef child) const {
  WidgetRef entering = animatedBy(animation, [style = style_, child](double t) -> WidgetRef {
    // With rise 0.05 and a curved value c = 0.5, the lower half is shown and the page sits 0.025
    // of its height below its place; at c = 1 nothing is clipped or moved.
    const double c = Curve::apply(style.curve, t);
    // Revealed from the bottom edge up.
    auto clipper = [c](Size size) {
      QPainterPath path;
      path.addRect(0, size.height * (1 - c), size.width, size.height * c);
      return path;
    };
    return make<FractionalTranslation>(
        {.translation = {0, (1 - c) * style.rise},
         .child = make<ClipPath>({.clipper = clipper, .clipBehavior = Clip::hardEdge, .child = child})});
  });
  return animatedBy(secondaryAnimation, [style = style_, entering](double s) -> WidgetRef {
    // At s = 1 with secondaryRise 0.05 the whole page, entrance included, sits 5% of its height
    // higher.
    return make<FractionalTranslation>(
        {.translation = {0, -Curve::apply(style.curve, s) * style.secondaryRise}, .child = entering});
  });
}

}  // namespace ui
