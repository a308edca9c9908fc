/*
 * Builds the Icon widget for an icon control. The glyph comes from the backend's icon resolver, or
 * from the built-in code table when no backend is found above the context. Size and the four font
 * axes are read as numbers, and the color is resolved against the theme's scheme. LayoutControl
 * then wraps the icon with the common layout properties.
 */
#include "tundel/controls/icon_control.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/icons.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/shadows.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/icon/icon.h"

namespace tundel {

ui::WidgetRef IconControl::buildControl(ui::BuildContext& context) const {
  const Control& c = *control();
  ui::debugPrint([&] { return "Icon build: " + std::to_string(c.id()); });
  TundelBackend* backend = TundelBackend::of(context);
  const SchemeColors colors = themeColorsOf(context);
  // Size and the fill, weight, grade and optical size axes all go through this one parseDouble of
  // the raw property value.
  const auto number = [&](std::string_view name) { return parseDouble(rawProperty(c, name)); };
  ui::material::Icon::Props props{
      .icon = getIconData(c, "icon", backend ? backend->iconResolver() : IconResolver(iconDataForCode)),
      .size = number("size"),
      .fill = number("fill"),
      .weight = number("weight"),
      .grade = number("grade"),
      .opticalSize = number("optical_size"),
      .color = getColor(c, "color", &colors),
      .applyTextScaling = parseBool(rawProperty(c, "apply_text_scaling")),
      .semanticLabel = optionalText(c, "semantics_label"),
  };
  // Shadows are set only when the property is present, so an absent one keeps the Icon props'
  // default instead of parsing a null.
  if (!rawProperty(c, "shadows").isNull()) props.shadows = getBoxShadows(c, "shadows", &colors);
  return ui::make<LayoutControl>({.control = control(), .child = ui::make<ui::material::Icon>(std::move(props))});
}

}  // namespace tundel
