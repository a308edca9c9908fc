// The colour decoders' view of a material theme: role names ("primary",
// "on_surface"...) in colour texts resolve against its colour scheme.
// Read next: tundel/utils/colors.h.
#pragma once

#include "tundel/utils/colors.h"
#include "ui/material/theme/color_scheme.h"

namespace ui {
class BuildContext;
}

namespace tundel {

class SchemeColors final : public ThemeColors {
 public:
  explicit SchemeColors(const ui::material::ColorScheme& scheme) : scheme_(scheme) {}
  std::optional<ui::Color> role(ColorRole role) const override;
  bool isDark() const override { return scheme_.brightness == ui::Brightness::dark; }

 private:
  const ui::material::ColorScheme& scheme_;
};

// The colours of the theme in effect at `context`, which every control's
// colour properties resolve role names against. It refers to the theme, so
// keep it for the build only.
SchemeColors themeColorsOf(ui::BuildContext& context);

}  // namespace tundel
