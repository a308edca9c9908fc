/*
 * Computes the fallback values that material buttons use where their style map is silent. The
 * control's "color", "bgcolor" and "elevation" are read first, then the theme's colour scheme, and
 * the shape follows the theme's material generation.
 */
#include "tundel/controls/button_style_defaults.h"

#include "tundel/models/control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"
#include "ui/material/theme/theme.h"

namespace tundel {

ui::ShapeBorder defaultButtonShape(ui::BuildContext& context) {
  if (ui::material::Theme::of(context).useMaterial3) return ui::ShapeBorder::stadium();
  return ui::ShapeBorder::roundedRectangle(ui::BorderRadius::circular(4));
}

ButtonStyleDefaults materialButtonDefaults(ui::BuildContext& context, const Control& control,
                                           const SchemeColors& colors) {
  const ui::material::ColorScheme& scheme = ui::material::Theme::of(context).colorScheme;
  // The overlay is primary at 0.08 opacity, and elevation falls back to 1.0 when "elevation" gives
  // no number.
  return {
      .foregroundColor = getColor(control, "color", &colors).value_or(scheme.primary),
      .backgroundColor = getColor(control, "bgcolor", &colors).value_or(scheme.surface),
      .overlayColor = scheme.primary.withOpacity(0.08),
      .shadowColor = scheme.shadow,
      .elevation = parseDouble(rawProperty(control, "elevation"), 1.0),
      .padding = ui::EdgeInsets::symmetric(8, 0),
      .shape = defaultButtonShape(context),
  };
}

}  // namespace tundel
