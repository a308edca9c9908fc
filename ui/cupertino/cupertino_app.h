// The top of an iOS-style application: its title, the iOS-style theme (the
// given one, else the light or dark default by the platform's brightness),
// the locale of the built-in texts, the scroll behaviour, and what it shows:
// the router's screens or a home widget in an overlay of its own. Routed
// screens that use material widgets get their theme and messenger through
// `builder`. Next: ui/material/app/material_app.h (the material one).
#pragma once

#include "ui/cupertino/cupertino_theme_data.h"
#include "ui/framework/widget.h"
#include "ui/widgets/navigation/app_content.h"
#include "ui/widgets/scrolling/scroll_behavior.h"

#include <QLocale>

#include <functional>
#include <optional>
#include <string>

namespace ui::cupertino {

class CupertinoApp final : public StatelessWidget {
 public:
  struct Props {
    std::string title = {};
    std::optional<Color> color = {};
    std::optional<CupertinoThemeData> theme = {};
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    ScrollBehavior scrollBehavior = {};
    // Shows the router's screens when it has a delegate, else `home`.
    AppRouterConfig router = {};
    WidgetRef home = {};
    // Wraps what the router or home shows, inside the theme and locale.
    std::function<WidgetRef(BuildContext&, WidgetRef)> builder = {};
    // Paints the semantics tree over the application.
    bool showSemanticsDebugger = false;
    Key key = {};
  };
  explicit CupertinoApp(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::cupertino
