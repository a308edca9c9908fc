// The look asked of the system's status and navigation bars (mobile
// platforms). Desktop windows have neither, so it is carried with the theme
// for the controls that read it and otherwise has no effect.
#pragma once

#include "ui/foundation/color.h"
#include "ui/material/theme/theme_extension.h"
#include "ui/widgets/scopes/media_query.h"

#include <optional>

namespace ui::material {

struct SystemOverlayStyle final : ThemeExtensionOf<SystemOverlayStyle> {
  std::optional<Color> statusBarColor;
  std::optional<Color> systemNavigationBarColor;
  std::optional<Color> systemNavigationBarDividerColor;
  std::optional<bool> enforceSystemStatusBarContrast;
  std::optional<bool> enforceSystemNavigationBarContrast;
  std::optional<Brightness> statusBarBrightness;
  std::optional<Brightness> statusBarIconBrightness;
  std::optional<Brightness> systemNavigationBarIconBrightness;

  static SystemOverlayStyle lerp(const SystemOverlayStyle& a, const SystemOverlayStyle& b, double t) {
    return t < 0.5 ? a : b;
  }
  friend bool operator==(const SystemOverlayStyle& a, const SystemOverlayStyle& b) {
    return a.statusBarColor == b.statusBarColor && a.systemNavigationBarColor == b.systemNavigationBarColor &&
           a.systemNavigationBarDividerColor == b.systemNavigationBarDividerColor &&
           a.enforceSystemStatusBarContrast == b.enforceSystemStatusBarContrast &&
           a.enforceSystemNavigationBarContrast == b.enforceSystemNavigationBarContrast &&
           a.statusBarBrightness == b.statusBarBrightness && a.statusBarIconBrightness == b.statusBarIconBrightness &&
           a.systemNavigationBarIconBrightness == b.systemNavigationBarIconBrightness;
  }
};

}  // namespace ui::material
