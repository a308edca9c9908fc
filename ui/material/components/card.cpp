/*
 * Builds a card as a Padding around a Material of type card. Under material 3 the variant picks
 * the default colour, elevation and border side. Each final value then takes the widget's prop
 * first, the card theme's second and that computed default last. The surface tint is the
 * exception: it has no default beyond the theme's.
 */
#include "ui/material/components/card.h"

#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/padding.h"

namespace ui::material {

WidgetRef Card::build(BuildContext& context) const {
  const ThemeData& theme = Theme::of(context);
  const CardThemeData& t = theme.cardTheme;
  const ColorScheme& cs = theme.colorScheme;
  Color color = theme.cardColor;
  double elevation = 1;
  ShapeBorder shape = ShapeBorder::roundedRectangle(BorderRadius::circular(theme.useMaterial3 ? 12 : 4));
  // Without material 3 the variant is ignored, so every card gets theme.cardColor, elevation 1 and
  // 4 px corners.
  if (theme.useMaterial3) {
    switch (props.variant) {
      case CardVariant::elevated: color = cs.surfaceContainerLow; break;
      case CardVariant::filled:
        color = cs.surfaceContainerHighest;
        elevation = 0;
        break;
      case CardVariant::outlined:
        color = cs.surface;
        elevation = 0;
        shape = shape.withSide({cs.outlineVariant, 1});
        break;
    }
  }
  // Example: an outlined card with no props and an empty card theme gets 4 px margin, elevation 0,
  // the surface colour and a 1 px outlineVariant side on 12 px corners; a shape prop replaces that
  // side too.
  return make<Padding>({
      .padding = props.margin.value_or(t.margin.value_or(EdgeInsets::all(4))),
      .child = make<Material>({
          .type = MaterialType::card,
          .elevation = props.elevation.value_or(t.elevation.value_or(elevation)),
          .color = props.color.value_or(t.color.value_or(color)),
          .shadowColor = props.shadowColor.value_or(t.shadowColor.value_or(cs.shadow)),
          .surfaceTintColor = props.surfaceTintColor ? props.surfaceTintColor : t.surfaceTintColor,
          .shape = props.shape.value_or(t.shape.value_or(shape)),
          .borderOnForeground = props.borderOnForeground,
          .clipBehavior = props.clipBehavior.value_or(t.clipBehavior.value_or(Clip::none)),
          .child = props.child,
      }),
  });
}

}  // namespace ui::material
