// The page's light and dark themes from its "theme" and "dark_theme" maps.
#pragma once

#include "tundel/models/control.h"
#include "ui/material/theme/theme.h"

namespace tundel {

struct PageThemes {
  ui::material::ThemeRef light;
  ui::material::ThemeRef dark;
};

// Light: "theme" with light brightness. Dark: "dark_theme" when set, else
// "theme", with dark brightness. A theme equal to the one in `previous`
// keeps that instance, so that an unchanged theme keeps its identity.
PageThemes pageThemes(const Control& page, ui::TargetPlatform platform, const PageThemes& previous);

}  // namespace tundel
