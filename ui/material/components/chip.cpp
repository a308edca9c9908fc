#include "ui/material/components/chip.h"

#include "ui/material/components/tooltip.h"
#include "ui/material/icon/icon.h"
#include "ui/material/icon/icon_theme.h"
#include "ui/material/ink/ink_well.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/text/default_text_style.h"

namespace ui::material {
namespace {

constexpr double kHeight = 32;
constexpr double kIconSize = 18;

// The look of a chip in its current selection and enabled state (material 3
// input chip: outlined when not selected, a secondary container when selected).
struct ChipLook {
  Color background, foreground;
  BorderSide side;
};

ChipLook lookOf(const Chip::Props& p, const ColorScheme& cs, bool enabled) {
  if (!enabled) {
    const Color fg = cs.onSurface.withOpacity(0.38);
    if (p.selected) return {p.disabledColor.value_or(cs.onSurface.withOpacity(0.12)), fg, BorderSide::none()};
    return {p.disabledColor.value_or(Color::transparent()), fg, BorderSide{cs.onSurface.withOpacity(0.12), 1}};
  }
  if (p.selected)
    return {p.selectedColor.value_or(cs.secondaryContainer), cs.onSecondaryContainer, BorderSide::none()};
  return {p.backgroundColor.value_or(Color::transparent()), cs.onSurfaceVariant, BorderSide{cs.outlineVariant, 1}};
}

WidgetRef deleteButton(const Chip::Props& p, Color color) {
  WidgetRef icon = p.deleteIcon ? p.deleteIcon
                                : make<Icon>({.icon = IconData{"Material Icons", "close"}, .size = kIconSize});
  WidgetRef button = make<InkWell>({
      .onTap = p.onDeleted,
      .radius = kIconSize * 0.75,
      .borderRadius = BorderRadius::circular(kIconSize),
      .child = make<IconTheme>({.data = {.color = p.deleteIconColor.value_or(color), .size = kIconSize},
                                .child = std::move(icon)}),
  });
  if (p.deleteButtonTooltipMessage && !p.deleteButtonTooltipMessage->empty())
    button = make<Tooltip>({.message = *p.deleteButtonTooltipMessage, .child = std::move(button)});
  return button;
}

}  // namespace

WidgetRef Chip::build(BuildContext& context) const {
  const ThemeData& theme = Theme::of(context);
  const ColorScheme& cs = theme.colorScheme;
  const bool tappable = bool(props.onPressed) || bool(props.onSelected);
  const bool enabled = props.isEnabled && (tappable || bool(props.onDeleted));
  const ChipLook look = lookOf(props, cs, enabled);

  // 1. The row: leading (the check mark replaces it while selected), label,
  // delete icon.
  WidgetList row;
  WidgetRef leading = props.avatar;
  if (props.selected && props.showCheckmark) {
    leading = make<Icon>({.icon = IconData{"Material Icons", "check"},
                          .size = kIconSize,
                          .color = props.checkmarkColor.value_or(look.foreground)});
  }
  if (leading) row.push_back(leading);
  row.push_back(make<Padding>({.padding = props.labelPadding.value_or(EdgeInsets::symmetric(8, 0)),
                               .child = props.label}));
  if (props.onDeleted && props.isEnabled) row.push_back(deleteButton(props, look.foreground));
  WidgetRef content = make<Row>({.mainAxisSize = MainAxisSize::min, .children = std::move(row)});
  content = make<DefaultTextStyle>({
      .data = {.style = theme.textTheme.labelLarge.merge(props.labelStyle.value_or(TextStyle{}))
                            .merge({.color = look.foreground})},
      .child = make<IconTheme>({.data = {.color = look.foreground, .size = kIconSize}, .child = std::move(content)}),
  });
  content = make<Padding>({.padding = props.padding.value_or(EdgeInsets::symmetric(4, 4)), .child = content});
  content = make<ConstrainedBox>({.constraints = {0, kInfinity, kHeight, kInfinity}, .child = content});

  // 2. The surface and its ink; a press toggles or presses.
  const ShapeBorder shape = props.shape.value_or(
      ShapeBorder::roundedRectangle(BorderRadius::circular(8), props.side.value_or(look.side)));
  std::function<void()> onTap;
  if (enabled && props.onSelected) onTap = [p = props.onSelected, selected = props.selected] { p(!selected); };
  else if (enabled) onTap = props.onPressed;
  return make<Material>({
      .type = MaterialType::button,
      .elevation = props.elevation.value_or(0),
      .color = look.background,
      .shadowColor = props.selected ? props.selectedShadowColor.value_or(props.shadowColor.value_or(cs.shadow))
                                    : props.shadowColor.value_or(cs.shadow),
      .shape = shape,
      .clipBehavior = props.clipBehavior,
      .child = make<InkWell>({
          .onTap = std::move(onTap),
          .customBorder = shape,
          .focusNode = props.focusNode,
          .canRequestFocus = enabled,
          .autofocus = props.autofocus,
          .child = content,
      }),
  });
}

}  // namespace ui::material
