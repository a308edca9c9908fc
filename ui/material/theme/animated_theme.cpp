/*
 * Runs a TweenAnimationBuilder over shared theme pointers and wraps each blended ThemeData in a
 * Theme around the child; a null data prop animates towards the fallback theme.
 */
#include "ui/material/theme/animated_theme.h"

#include "ui/widgets/animation/tween_animation_builder.h"

namespace ui::material {

WidgetRef AnimatedTheme::build(BuildContext&) const {
  return make<TweenAnimationBuilder<ThemeRef>>({
      .end = props.data ? props.data : std::make_shared<const ThemeData>(Theme::fallback()),
      .lerp = [](const ThemeRef& a, const ThemeRef& b, double t) -> ThemeRef {
        // Each frame allocates a new ThemeData. The equals function compares pointers first and
        // then contents, so an equal theme in a fresh allocation counts as unchanged.
        return std::make_shared<const ThemeData>(ThemeData::lerp(*a, *b, t));
      },
      .equals = [](const ThemeRef& a, const ThemeRef& b) { return a == b || *a == *b; },
      .builder = [](BuildContext&, const ThemeRef& theme, const WidgetRef& child) -> WidgetRef {
        return make<Theme>({.data = theme, .child = child});
      },
      .animation = {.duration = props.duration, .curve = props.curve, .onEnd = props.onEnd},
      .child = props.child,
  });
}

}  // namespace ui::material
