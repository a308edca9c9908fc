// The look of the iOS-style widgets: brightness, the primary colour and the
// colour that reads on it, bar and page backgrounds, and the text styles.
// fromMaterial() derives it from a material theme, so that one theme map
// styles both widget sets (bars on the scheme's surface, navigation titles
// in onSurface).
#pragma once

#include "ui/foundation/color.h"
#include "ui/text/text_style.h"
#include "ui/widgets/scopes/media_query.h"

#include <optional>

namespace ui::material {
struct ThemeData;
}

namespace ui::cupertino {

struct CupertinoTextThemeData {
  TextStyle textStyle;
  TextStyle actionTextStyle;
  TextStyle navTitleTextStyle;
  TextStyle navLargeTitleTextStyle;
  TextStyle tabLabelTextStyle;
  friend bool operator==(const CupertinoTextThemeData&, const CupertinoTextThemeData&) = default;
};

struct CupertinoThemeData {
  Brightness brightness = Brightness::light;
  Color primaryColor = Color(0xFF007AFF);  // system blue
  Color primaryContrastingColor = Color(0xFFFFFFFF);
  Color barBackgroundColor = Color(0xF0F9F9F9);
  Color scaffoldBackgroundColor = Color(0xFFFFFFFF);
  CupertinoTextThemeData textTheme = defaultTextTheme(Brightness::light, Color(0xFF007AFF));
  // Whether material widgets under an iOS-style app take these colours.
  bool applyThemeToAll = true;

  static CupertinoThemeData light() { return {}; }
  static CupertinoThemeData dark();
  // The iOS-style theme a material theme implies.
  static CupertinoThemeData fromMaterial(const material::ThemeData& theme);
  // The system text styles (17 px body, the navigation title and tab labels).
  static CupertinoTextThemeData defaultTextTheme(Brightness brightness, Color primary);

  friend bool operator==(const CupertinoThemeData&, const CupertinoThemeData&) = default;
};

}  // namespace ui::cupertino
