// The page's light and dark themes from its "theme" and "dark_theme" maps.
#pragma once

#include "tundel/models/control.h"
#include "ui/material/theme/theme.h"

namespace tundel {

struct PageThemes {
  ui::material::ThemeRef light;
  ui::material::ThemeRef dark;
  // What they were decoded from.
  Value theme, darkTheme;
  ui::TargetPlatform platform = ui::TargetPlatform::linux;
};

// Light: "theme" with light brightness. Dark: "dark_theme" when set, else
// "theme", with dark brightness. Unchanged maps, or a theme that decodes
// equal to the one in `previous`, keep that instance, so that an unchanged
// theme keeps its identity.
PageThemes pageThemes(const Control& page, ui::TargetPlatform platform, const PageThemes& previous);

}  // namespace tundel
