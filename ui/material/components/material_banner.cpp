/*
 * Builds a material banner as a column inside a Material surface. The column holds a padded row of
 * optional leading widget, expanding content and, for a single action, the actions. Otherwise the
 * actions go in their own row below, followed by a divider when the banner is flat. Each style
 * value comes from props, then the banner theme, then the material 3 or material 2 default, and
 * the margin wraps the whole surface.
 */
#include "ui/material/components/material_banner.h"

#include "ui/material/components/divider.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/wrap.h"
#include "ui/widgets/text/default_text_style.h"

namespace ui::material {

WidgetRef MaterialBanner::build(BuildContext& context) const {
  const ThemeData& theme = Theme::of(context);
  const MaterialBannerThemeData& t = theme.bannerTheme;
  const ColorScheme& cs = theme.colorScheme;
  const bool m3 = theme.useMaterial3;
  // One action sits at the end of the content's row; more go below it.
  const bool singleRow = props.actions.size() == 1 && !props.forceActionsBelow;

  // Built once and placed either at the end of the row or as its own row in the column.
  WidgetRef actions = make<Padding>({
      .padding = EdgeInsets::symmetric(8, 0),
      .child = make<ConstrainedBox>({
          .constraints = {0, kInfinity, props.minActionBarHeight, kInfinity},
          .child = make<Align>({
              .alignment = Alignment::centerRight(),
              .widthFactor = singleRow ? std::optional<double>(1.0) : std::nullopt,
              .child = make<Wrap>({.alignment = WrapAlignment::end,
                                   .spacing = 8,
                                   .crossAxisAlignment = WrapCrossAlignment::center,
                                   .children = props.actions}),
          }),
      }),
  });

  // The default text is bodyMedium in onSurface.
  const TextStyle contentStyle = props.contentTextStyle.value_or(t.contentTextStyle.value_or(
      theme.textTheme.bodyMedium.merge({.color = cs.onSurface})));
  WidgetList row;
  if (props.leading)
    row.push_back(make<Padding>({.padding = props.leadingPadding.value_or(
                                     t.leadingPadding.value_or(EdgeInsets::fromLTRB(0, 0, 16, 0))),
                                 .child = props.leading}));
  row.push_back(make<Expanded>(
      {.child = make<DefaultTextStyle>({.data = {.style = contentStyle}, .child = props.content})}));
  if (singleRow) row.push_back(actions);

  // In a single row: 16 left, 2 top and nothing right, since the action bar's own padding ends the
  // row. With actions below: 16, 24, 16, 4.
  const EdgeInsets padding = props.padding.value_or(t.padding.value_or(
      singleRow ? EdgeInsets::fromLTRB(16, 2, 0, 0) : EdgeInsets::fromLTRB(16, 24, 16, 4)));
  WidgetList column;
  column.push_back(make<Padding>({.padding = padding,
                                  .child = make<Row>({.crossAxisAlignment = CrossAxisAlignment::center,
                                                      .children = std::move(row)})}));
  if (!singleRow) column.push_back(actions);
  const double elevation = props.elevation.value_or(t.elevation.value_or(0));
  // A flat banner is set off from the body by a line; a raised one by its shadow.
  if (elevation == 0)
    column.push_back(make<Divider>({.space = 0.0,
                                    .color = props.dividerColor.value_or(
                                        t.dividerColor.value_or(m3 ? cs.outlineVariant : cs.onSurface.withAlpha(31)))}));

  WidgetRef banner = make<Material>({
      .elevation = elevation,
      .color = props.backgroundColor.value_or(t.backgroundColor.value_or(m3 ? cs.surfaceContainerLow : cs.surface)),
      .shadowColor = props.shadowColor ? props.shadowColor : t.shadowColor,
      .surfaceTintColor = props.surfaceTintColor ? props.surfaceTintColor
                          : t.surfaceTintColor   ? t.surfaceTintColor
                          : m3                   ? std::optional<Color>(cs.surfaceTint)
                                                 : std::nullopt,
      .child = make<Column>({.mainAxisSize = MainAxisSize::min,
                             .crossAxisAlignment = CrossAxisAlignment::stretch,
                             .children = std::move(column)}),
  });
  // The margin pads outside the surface, so the margin shows what lies behind the banner.
  if (props.margin) banner = make<Padding>({.padding = *props.margin, .child = std::move(banner)});
  return banner;
}

}  // namespace ui::material
