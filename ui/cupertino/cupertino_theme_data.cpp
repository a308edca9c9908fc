/*
 * Builds the stock iOS-style themes and text styles, and derives an iOS-style theme from a
 * material one. defaultTextTheme produces the five styles from a brightness and a primary colour.
 * dark() and fromMaterial() call it after setting their own colours, so the action text follows
 * their primary.
 */
#include "ui/cupertino/cupertino_theme_data.h"

#include "ui/material/theme/theme_data.h"

namespace ui::cupertino {

CupertinoTextThemeData CupertinoThemeData::defaultTextTheme(Brightness brightness, Color primary) {
  // The label colour follows brightness. Every style except the tab labels starts from this
  // 17-point body text.
  const Color label = brightness == Brightness::dark ? Color(0xFFFFFFFF) : Color(0xFF000000);
  const std::string family = "Roboto";
  const TextStyle text = {.color = label, .fontSize = 17, .fontFamily = family, .letterSpacing = -0.41};
  return {
      .textStyle = text,
      .actionTextStyle = text.merge({.color = primary}),
      .navTitleTextStyle = text.merge({.fontWeight = 600}),
      .navLargeTitleTextStyle = text.merge({.fontSize = 34, .fontWeight = 700, .letterSpacing = 0.41}),
      .tabLabelTextStyle = {.color = Color(0xFF999999), .fontSize = 10, .fontFamily = family, .letterSpacing = -0.24},
  };
}

CupertinoThemeData CupertinoThemeData::dark() {
  CupertinoThemeData t;
  t.brightness = Brightness::dark;
  t.primaryColor = Color(0xFF0A84FF);
  t.primaryContrastingColor = Color(0xFF000000);
  t.barBackgroundColor = Color(0xF01D1D1D);
  t.scaffoldBackgroundColor = Color(0xFF000000);
  // Rebuilt here because the default text theme was built for light mode and the light primary.
  t.textTheme = defaultTextTheme(Brightness::dark, t.primaryColor);
  return t;
}

CupertinoThemeData CupertinoThemeData::fromMaterial(const material::ThemeData& theme) {
  const material::ColorScheme& cs = theme.colorScheme;
  CupertinoThemeData t;
  t.brightness = theme.brightness();
  t.primaryColor = cs.primary;
  t.primaryContrastingColor = cs.onPrimary;
  t.barBackgroundColor = cs.surface;
  t.scaffoldBackgroundColor = theme.scaffoldBackgroundColor;
  t.textTheme = defaultTextTheme(t.brightness, cs.primary);
  // Body and navigation titles take the scheme's onSurface colour. Action text keeps primary, and
  // tab labels keep their fixed colour.
  t.textTheme.textStyle.color = cs.onSurface;
  t.textTheme.navTitleTextStyle.color = cs.onSurface;
  t.textTheme.navLargeTitleTextStyle.color = cs.onSurface;
  return t;
}

}  // namespace ui::cupertino
