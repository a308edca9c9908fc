/*
 * Draws a badge pill in the error colours: a small dot when there is neither text nor a label, and
 * a taller pill holding the label otherwise. Given a child, it stacks the pill over the child's
 * top-end corner without clipping.
 */
#include "ui/material/components/badge.h"

#include "ui/material/theme/theme.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/overflow_box.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/text/default_text_style.h"
#include "ui/widgets/text/text.h"

namespace ui::material {

WidgetRef Badge::build(BuildContext& context) const {
  // A hidden badge builds nothing but the child, or an empty box when there is no child.
  if (!props.isLabelVisible) return props.child ? props.child : make<SizedBox>({});
  const ThemeData& theme = Theme::of(context);
  const BadgeThemeData& t = theme.badgeTheme;
  const ColorScheme& cs = theme.colorScheme;
  const bool large = props.text || props.label;
  const double height = large ? props.largeSize.value_or(t.largeSize.value_or(16))
                              : props.smallSize.value_or(t.smallSize.value_or(6));
  const Color background = props.backgroundColor.value_or(t.backgroundColor.value_or(cs.error));
  const Color foreground = props.textColor.value_or(t.textColor.value_or(cs.onError));

  WidgetRef content;
  if (large) {
    const TextStyle style =
        props.textStyle.value_or(t.textStyle.value_or(theme.textTheme.labelSmall)).merge({.color = foreground});
    // A label widget takes precedence over text; text is shown on one line in the merged style.
    WidgetRef label = props.label ? props.label : make<Text>({.data = *props.text, .style = style, .maxLines = 1});
    content = make<Padding>({.padding = props.padding.value_or(t.padding.value_or(EdgeInsets::symmetric(4))),
                             .child = make<Center>({.widthFactor = 1.0, .child = label})});
  }
  // The minimum width equals the height and the radius is half of it, so a 6 px dot is a circle
  // and a longer label gives a pill.
  WidgetRef badge = make<ConstrainedBox>({
      .constraints = {height, kInfinity, height, height},
      .child = make<DecoratedBox>({
          .decoration = {.color = background,
                         .borderRadius = BorderRadiusGeometry(BorderRadius::circular(height / 2))},
          .child = content,
      }),
  });
  if (!props.child) return badge;
  // Centred 4 px in from the child's top-end corner, moved by the offset.
  const Offset offset = props.offset.value_or(t.offset.value_or(Offset{}));
  const bool rtl = Directionality::maybeOf(context).value_or(TextDirection::ltr) == TextDirection::rtl;
  // Worked: a large badge of height 16 gets top = 4 - 8 = -4, so its centre sits 4 px below the
  // child's top before dy is applied. The zero-width box pins the badge to one point, and the
  // OverflowBox lets it be wider than that box.
  Positioned::Props place{.top = 4 - height / 2 + offset.dy,
                          .child = make<SizedBox>({.width = 0,
                                                   .height = height,
                                                   .child = make<OverflowBox>(
                                                       {.minWidth = 0.0, .maxWidth = kInfinity, .child = badge})})};
  // A positive dx moves the badge right in both directions, because it is added to left and
  // subtracted from right.
  if (rtl) place.left = 4 + offset.dx;
  else place.right = 4 - offset.dx;
  // Clip::none lets the badge overhang the child's bounds, as the negative top makes it do.
  return make<Stack>({.clipBehavior = Clip::none, .children = {props.child, make<Positioned>(std::move(place))}});
}

}  // namespace ui::material
