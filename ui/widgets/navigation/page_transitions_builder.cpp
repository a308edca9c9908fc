/*
 * Chooses the PageTransitionsBuilder a page route uses. A PageTransitions widget above the route
 * supplies a per-platform theme; without one, the default theme and the platform this build
 * targets are used. animatedBy wraps a widget function so it is rebuilt with each new animation
 * value.
 */
#include "ui/widgets/navigation/page_transitions_builder.h"

#include "ui/widgets/builders/listenable_builder.h"
#include "ui/widgets/navigation/cupertino_page_transitions_builder.h"
#include "ui/widgets/navigation/zoom_page_transitions_builder.h"

namespace ui {

PageTransitionsBuilderRef PageTransitionsTheme::builderFor(TargetPlatform platform) const {
  // A platform missing from the map, or mapped to null, gets a fresh zoom builder.
  if (auto it = builders.find(platform); it != builders.end() && it->second) return it->second;
  return std::make_shared<const ZoomPageTransitionsBuilder>();
}

PageTransitionsTheme PageTransitionsTheme::defaults() {
  // One shared instance per look, used for all platforms of that look.
  auto cupertino = std::make_shared<const CupertinoPageTransitionsBuilder>();
  auto zoom = std::make_shared<const ZoomPageTransitionsBuilder>();
  return {.builders = {{TargetPlatform::iOS, cupertino},
                       {TargetPlatform::macOS, cupertino},
                       {TargetPlatform::android, zoom},
                       {TargetPlatform::fuchsia, zoom},
                       {TargetPlatform::linux, zoom},
                       {TargetPlatform::windows, zoom}}};
}

TargetPlatform defaultTargetPlatform() {
#if defined(Q_OS_WIN) || defined(_WIN32)
  return TargetPlatform::windows;
#elif defined(__APPLE__)
  return TargetPlatform::macOS;
#else
  return TargetPlatform::linux;
#endif
}

PageTransitionsBuilderRef PageTransitions::builderOf(BuildContext& context) {
  // Depends on the scope, and updateShouldNotify always says yes, so the caller rebuilds whenever
  // the PageTransitions updates.
  const auto* scope = context.dependOnInheritedWidgetOfExactType<PageTransitions>();
  if (!scope) return PageTransitionsTheme::defaults().builderFor(defaultTargetPlatform());
  return scope->props.theme.builderFor(scope->props.platform);
}

WidgetRef animatedBy(const AnimationRef& animation, std::function<WidgetRef(double value)> build) {
  // Without an animation the widget is built once, as if fully run, at 1.0.
  if (!animation) return build(1.0);
  return make<ListenableBuilder>({.listenable = animation.get(),
                                  .builder = [animation, build = std::move(build)](BuildContext&, const WidgetRef&) {
                                    return build(animation->value());
                                  }});
}

}  // namespace ui
