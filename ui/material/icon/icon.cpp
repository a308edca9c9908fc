/*
 * Draws an icon as one glyph of its font, centred in a square of the icon size. Each visual
 * setting comes from props, else from the icon theme. IconTheme::of returns that theme with every
 * field set, which the direct dereferences of its optionals rely on. Semantics are kept only when
 * a label is given. The glyph is mirrored in right-to-left text when its icon data asks for it.
 */
#include "ui/material/icon/icon.h"

#include "ui/material/icon/icon_theme.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/semantics/exclude_semantics.h"
#include "ui/widgets/text/text.h"

namespace ui::material {

WidgetRef Icon::build(BuildContext& context) const {
  const IconThemeData theme = IconTheme::of(context);
  double size = props.size.value_or(*theme.size);
  // Scaling enlarges the square itself: size 24 at a 1.5 scale gives 36. The glyph's own
  // textScaleFactor is fixed at 1 below, so the scale applies once.
  if (props.applyTextScaling.value_or(*theme.applyTextScaling)) size *= MediaQuery::of(context).textScaleFactor;
  // Without an icon, only the space is kept, at the scaled size.
  if (!props.icon) return make<SizedBox>({.width = size, .height = size});

  Color color = props.color.value_or(*theme.color);
  // The theme's opacity multiplies whatever colour the icon ends up with.
  if (*theme.opacity != 1.0) color = color.scaleOpacity(std::clamp(*theme.opacity, 0.0, 1.0));
  // The style does not inherit and has a line height of 1. The font variations pass the four
  // variable-font axes, each from props or the theme.
  TextStyle style{
      .inherit = false,
      .color = color,
      .fontSize = size,
      .fontFamily = props.icon->fontFamily,
      .height = 1.0,
      .shadows = props.shadows ? props.shadows : theme.shadows,
      .fontVariations = std::vector<FontVariation>{{"FILL", props.fill.value_or(*theme.fill)},
                                                   {"wght", props.weight.value_or(*theme.weight)},
                                                   {"GRAD", props.grade.value_or(*theme.grade)},
                                                   {"opsz", props.opticalSize.value_or(*theme.opticalSize)}},
  };
  const TextDirection direction = props.textDirection.value_or(
      Directionality::maybeOf(context).value_or(TextDirection::ltr));
  WidgetRef glyph = make<Text>({.data = props.icon->glyphText,
                                .style = std::move(style),
                                .textDirection = direction,
                                .softWrap = false,
                                .overflow = TextOverflow::visible,
                                .textScaleFactor = 1.0,
                                .semanticsLabel = props.semanticLabel});
  // An empty label hides the glyph from semantics; otherwise the label is read in its place.
  glyph = make<ExcludeSemantics>({.excluding = props.semanticLabel.empty(), .child = glyph});
  // A horizontal flip about the centre, applied only to icons that match text direction.
  if (props.icon->matchTextDirection && direction == TextDirection::rtl)
    glyph = make<Transform>({.transform = Matrix4::scaling(-1, 1), .alignment = Alignment::center(), .child = glyph});
  return make<SizedBox>({.width = size, .height = size, .child = make<Center>({.child = glyph})});
}

}  // namespace ui::material
