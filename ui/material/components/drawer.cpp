/*
 * Builds the drawer panel as a full-height box of widthIn's width holding a clipped Material
 * surface. Its elevation, colour and shape each come from the props, then the drawer theme, then
 * the material 3 or material 2 default. widthIn is static and takes only an optional width, and
 * the scaffold calls it with none to scale its drag deltas.
 */
#include "ui/material/components/drawer.h"

#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/sized_box.h"

namespace ui::material {

double Drawer::widthIn(BuildContext& context, std::optional<double> width) {
  const ThemeData& theme = Theme::of(context);
  // The prop wins, then the theme, then 360 in material 3 or 304 in material 2.
  return width.value_or(theme.drawerTheme.width.value_or(theme.useMaterial3 ? 360 : 304));
}

WidgetRef Drawer::build(BuildContext& context) const {
  const ThemeData& theme = Theme::of(context);
  const DrawerThemeData& t = theme.drawerTheme;
  const bool m3 = theme.useMaterial3;
  // The corners away from the screen's edge are rounded.
  const Radius r = Radius::circular(m3 ? 16 : 0);
  // An end drawer puts r in the first and third corner slots, a start drawer in the second and
  // fourth; material 2 makes r zero.
  const BorderRadius corners = props.isEndDrawer ? BorderRadius{r, {}, r, {}} : BorderRadius{{}, r, {}, r};
  // The theme keeps separate shapes for the two sides, picked by isEndDrawer, and props.shape
  // overrides either.
  const ShapeBorder shape = props.shape.value_or(
      (props.isEndDrawer ? t.endShape : t.shape).value_or(ShapeBorder::roundedRectangle(corners)));
  return make<SizedBox>({
      .width = widthIn(context, props.width),
      .height = kInfinity,
      .child = make<Material>({
          .elevation = props.elevation.value_or(t.elevation.value_or(m3 ? 1 : 16)),
          .color = props.backgroundColor.value_or(
              t.backgroundColor.value_or(m3 ? theme.colorScheme.surfaceContainerLow : theme.canvasColor)),
          .shape = shape,
          .clipBehavior = Clip::antiAlias,
          .child = props.child,
      }),
  });
}

}  // namespace ui::material
