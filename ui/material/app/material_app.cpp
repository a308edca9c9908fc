#include "ui/material/app/material_app.h"

#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/localizations/localizations.h"
#include "ui/material/theme/animated_theme.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/scopes/app_root.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/semantics/semantics_debugger.h"

namespace ui::material {

bool MaterialApp::usesDarkTheme(ThemeMode mode, Brightness platform) {
  return mode == ThemeMode::dark || (mode == ThemeMode::system && platform == Brightness::dark);
}

WidgetRef MaterialApp::build(BuildContext& context) const {
  const Props& p = props;

  // 1. What it shows: the router's screens, or home in an overlay.
  WidgetRef content = make<AppContent>({.router = p.router, .home = p.home});
  // The builder sees the theme, locale and messenger, as what it wraps does.
  if (p.builder)
    content = make<Builder>({.builder = [builder = p.builder, content](BuildContext& inner) {
      return builder(inner, content);
    }});

  // 2. The theme the mode picks.
  Brightness platform = Brightness::light;
  if (const MediaQueryData* media = MediaQuery::maybeOf(context)) platform = media->platformBrightness;
  ThemeRef theme = p.theme;
  if (MaterialApp::usesDarkTheme(p.themeMode, platform) && p.darkTheme) theme = p.darkTheme;
  static const ThemeRef kDefaultTheme = std::make_shared<const ThemeData>(Theme::fallback());
  if (!theme) theme = kDefaultTheme;

  WidgetRef app = make<AppRoot>({
      .title = p.title,
      .color = p.color,
      .child = make<Localizations>({
          .locale = p.locale,
          .child = make<AnimatedTheme>({
              .data = std::move(theme),
              .duration = p.themeAnimationDuration,
              .curve = p.themeAnimationCurve,
              .child = make<ScrollConfiguration>({
                  .behavior = p.scrollBehavior,
                  .child = make<ScaffoldMessenger>({.child = std::move(content)}),
              }),
          }),
      }),
  });
  // Always there, switched on and off, so that turning it on keeps the
  // application's state.
  return make<SemanticsDebugger>({.enabled = p.showSemanticsDebugger, .child = std::move(app)});
}

}  // namespace ui::material
