/*
 * Builds the snack bar as a Material surface that holds a row: the content, then an optional
 * action button, then an optional close icon. Each setting is taken from props, else the snack bar
 * theme, else a built-in default. Both buttons ask the nearest ScaffoldMessenger to hide the
 * current snack bar, each with its own closed reason. A fixed bar is returned as the bare surface.
 * A floating one is wrapped in a SizedBox when a width is set, otherwise padded by its margin.
 */
#include "ui/material/components/snack_bar.h"

#include "ui/material/buttons/icon_button.h"
#include "ui/material/buttons/text_button.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/icon/icon.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/text/default_text_style.h"
#include "ui/widgets/text/text.h"

namespace ui::material {

WidgetRef SnackBar::build(BuildContext& context) const {
  const ThemeData& theme = Theme::of(context);
  const SnackBarThemeData& t = theme.snackBarTheme;
  const ColorScheme& cs = theme.colorScheme;
  // Null when no ScaffoldMessenger is above; both button callbacks check it before hiding.
  ScaffoldMessengerState* messenger = ScaffoldMessenger::maybeOf(context);
  const SnackBarBehavior behavior = props.behavior.value_or(t.behavior.value_or(SnackBarBehavior::fixed));
  const bool floating = behavior == SnackBarBehavior::floating;
  const Color background = props.backgroundColor.value_or(t.backgroundColor.value_or(cs.inverseSurface));
  const TextStyle contentStyle = t.contentTextStyle.value_or(
      theme.textTheme.bodyMedium.merge({.color = cs.onInverseSurface}));

  WidgetList row;
  row.push_back(make<Expanded>(
      {.child = make<Padding>(
           {.padding = EdgeInsets::symmetric(0, 14),
            .child = make<DefaultTextStyle>({.data = {.style = contentStyle}, .child = props.content})})}));
  if (props.action) {
    // Copied out of props so the callback below can capture it by value.
    const SnackBarAction action = *props.action;
    const Color actionColor = action.textColor.value_or(t.actionTextColor.value_or(cs.inversePrimary));
    row.push_back(make<TextButton>({
        .onPressed =
            [action, messenger] {
              // The bar is asked to hide before the caller's handler runs.
              if (messenger) messenger->hideCurrentSnackBar(SnackBarClosedReason::action);
              if (action.onPressed) action.onPressed();
            },
        .style = {.foregroundColor = WidgetStateProperty<Color>::all(actionColor)},
        .child = make<Text>({.data = action.label}),
    }));
  }
  if (props.showCloseIcon.value_or(t.showCloseIcon.value_or(false))) {
    row.push_back(make<IconButton>({
        .icon = make<Icon>({.icon = IconData{"Material Icons", "close"}}),
        .onPressed =
            [messenger] {
              if (messenger) messenger->hideCurrentSnackBar(SnackBarClosedReason::dismiss);
            },
        .color = props.closeIconColor.value_or(t.closeIconColor.value_or(cs.onInverseSurface)),
    }));
  }
  // The right padding drops to 8 when an action is present. For example, with no action the
  // padding is 16 on both sides.
  const EdgeInsets padding = props.padding.value_or(EdgeInsets::fromLTRB(16, 0, props.action ? 8 : 16, 0));
  // The shape comes from props, then the theme, then a rounded rectangle of radius 4 for floating
  // bars only. A fixed bar with neither set gets no shape. The ConstrainedBox sets a minimum
  // height of 48.
  WidgetRef bar = make<Material>({
      .elevation = props.elevation.value_or(t.elevation.value_or(6)),
      .color = background,
      .shape = props.shape ? props.shape
               : t.shape   ? t.shape
               : floating  ? std::optional<ShapeBorder>(ShapeBorder::roundedRectangle(BorderRadius::circular(4)))
                           : std::nullopt,
      .child = make<ConstrainedBox>({
          .constraints = {0, kInfinity, 48, kInfinity},
          .child = make<Padding>({.padding = padding, .child = make<Row>({.children = std::move(row)})}),
      }),
  });
  if (!floating) return bar;
  // A width takes precedence over the margin: a sized floating bar gets no inset padding at all.
  if (const auto width = props.width ? props.width : t.width) return make<SizedBox>({.width = *width, .child = bar});
  // Without a margin or theme inset, the default is 15 on the sides, 5 above and 10 below.
  return make<Padding>(
      {.padding = props.margin.value_or(t.insetPadding.value_or(EdgeInsets::fromLTRB(15, 5, 15, 10))), .child = bar});
}

}  // namespace ui::material
