// The top of a material application: its title; the theme picked from the
// light and dark themes by the theme mode (and, for the system mode, the
// platform's brightness), blended when it changes; the locale of the
// built-in texts; the scroll behaviour; a snack-bar and banner messenger;
// and what it shows: the router's screens (whose navigator brings the
// overlay), or a home widget in an overlay of its own.
// Next: ui/cupertino/cupertino_app.h (the iOS-style one).
#pragma once

#include "ui/animation/curves.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/state.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/navigation/app_content.h"
#include "ui/widgets/scrolling/scroll_behavior.h"

#include <QLocale>

#include <functional>
#include <optional>
#include <string>

namespace ui::material {

class MaterialApp final : public StatelessWidget {
 public:
  struct Props {
    std::string title = {};
    std::optional<Color> color = {};
    ThemeRef theme = {};      // default: the material 3 light theme
    ThemeRef darkTheme = {};  // default: `theme`
    ThemeMode themeMode = ThemeMode::system;
    Duration themeAnimationDuration = std::chrono::milliseconds(200);
    CurveRef themeAnimationCurve = Curves::linear;
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    ScrollBehavior scrollBehavior = {};
    // Shows the router's screens when it has a delegate, else `home`.
    AppRouterConfig router = {};
    WidgetRef home = {};
    // Wraps what the router or home shows, inside the theme and messenger.
    std::function<WidgetRef(BuildContext&, WidgetRef)> builder = {};
    // Paints the semantics tree over the application.
    bool showSemanticsDebugger = false;
    Key key = {};
  };
  explicit MaterialApp(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;

  // Whether `mode` asks for the dark look on a platform of `platform` brightness.
  static bool usesDarkTheme(ThemeMode mode, Brightness platform);
  const Props props;
};

}  // namespace ui::material
