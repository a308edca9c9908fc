/*
 * Builds the application stack. The root, the localizations, the Cupertino theme and the scroll
 * configuration are wrapped around the router's or home's content, and the semantics debugger sits
 * outermost.
 */
#include "ui/cupertino/cupertino_app.h"

#include "ui/cupertino/cupertino_theme.h"
#include "ui/material/localizations/localizations.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/scopes/app_root.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/semantics/semantics_debugger.h"

namespace ui::cupertino {

WidgetRef CupertinoApp::build(BuildContext& context) const {
  WidgetRef content = make<AppContent>({.router = props.router, .home = props.home});
  // The builder sees the theme and locale, as what it wraps does.
  if (props.builder)
    content = make<Builder>({.builder = [builder = props.builder, content](BuildContext& inner) {
      // The Builder's context lies below the theme and locale, so the builder can look them up.
      return builder(inner, content);
    }});

  Brightness platform = Brightness::light;
  // Without a MediaQuery above, the light default is used.
  if (const MediaQueryData* media = MediaQuery::maybeOf(context)) platform = media->platformBrightness;
  // A given theme overrides the platform's brightness entirely.
  CupertinoThemeData theme =
      props.theme.value_or(platform == Brightness::dark ? CupertinoThemeData::dark() : CupertinoThemeData::light());

  WidgetRef app = make<AppRoot>({
      .title = props.title,
      .color = props.color,
      .child = make<material::Localizations>({
          .locale = props.locale,
          .child = make<CupertinoTheme>({
              .data = std::move(theme),
              .child = make<ScrollConfiguration>({.behavior = props.scrollBehavior, .child = std::move(content)}),
          }),
      }),
  });
  // Always there, switched on and off, so that turning it on keeps the
  // application's state.
  return make<SemanticsDebugger>({.enabled = props.showSemanticsDebugger, .child = std::move(app)});
}

}  // namespace ui::cupertino
