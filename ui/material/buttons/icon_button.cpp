/*
 * Builds an icon button as a ButtonStyleButton. The color, iconSize and padding props fill only
 * the fields the given style leaves unset. The theme style comes from the icon button theme, and
 * the defaults come from defaultsOf for the variant and selection, with material 2 overrides.
 * colorsOf picks the container colour, content colour and an optional outline, and an empty
 * isSelected means the button is not a toggle.
 */
#include "ui/material/buttons/icon_button.h"

#include "ui/material/buttons/button_defaults.h"
#include "ui/material/buttons/button_style_button.h"
#include "ui/material/theme/theme.h"

namespace ui::material {
namespace {

using S = WidgetState;
template <class T>
using P = WidgetStateProperty<T>;

// Colours of one variant: container and content, selected and not (a plain
// icon button that is not a toggle uses the "unselected" pair of a filled
// one's normal look).
struct VariantColors {
  // The container and content colours, plus an outline side that only the unselected outlined
  // variant has.
  Color background, foreground;
  std::optional<BorderSide> side;
};

// Example: filled with isSelected false gives surfaceContainerHighest on primary, while filled
// with no isSelected gives primary on onPrimary. Outlined gives inverseSurface when selected,
// otherwise transparent with a 1 px outline.
VariantColors colorsOf(IconButtonVariant variant, const ColorScheme& cs, std::optional<bool> selected) {
  const bool toggle = selected.has_value();
  const bool on = selected.value_or(false);
  switch (variant) {
    case IconButtonVariant::standard:
      return {Color::transparent(), on ? cs.primary : cs.onSurfaceVariant, std::nullopt};
    case IconButtonVariant::filled:
      if (toggle && !on) return {cs.surfaceContainerHighest, cs.primary, std::nullopt};
      return {cs.primary, cs.onPrimary, std::nullopt};
    case IconButtonVariant::filledTonal:
      if (toggle && !on) return {cs.surfaceContainerHighest, cs.onSurfaceVariant, std::nullopt};
      return {cs.secondaryContainer, cs.onSecondaryContainer, std::nullopt};
    case IconButtonVariant::outlined:
      if (on) return {cs.inverseSurface, cs.onInverseSurface, std::nullopt};
      return {Color::transparent(), cs.onSurfaceVariant, BorderSide{cs.outline, 1}};
  }
  // Reached only for a value outside the listed variants, which then gets default-constructed
  // colours.
  return {};
}

ButtonStyle defaultsOf(const IconButton::Props& p, const ThemeData& theme) {
  const ColorScheme& cs = theme.colorScheme;
  const VariantColors c = colorsOf(p.variant, cs, p.isSelected);
  const Color disabledFg = cs.onSurface.withOpacity(0.38);
  // The filled variants always have a container, outlined has one only when selected, and standard
  // never has one.
  const bool contained = p.variant == IconButtonVariant::filled || p.variant == IconButtonVariant::filledTonal ||
                         (p.variant == IconButtonVariant::outlined && p.isSelected.value_or(false));
  ButtonStyle s;
  s.foregroundColor = P<Color>::byState({{S::disabled, disabledFg}}, c.foreground);
  s.iconColor = s.foregroundColor;
  s.backgroundColor = contained ? P<Color>::byState({{S::disabled, cs.onSurface.withOpacity(0.12)}}, c.background)
                                : P<Color>::all(Color::transparent());
  // The state layer is tinted with the variant's content colour, so it matches the icon.
  s.overlayColor = stateLayerOver(c.foreground);
  s.elevation = P<double>::all(0.0);
  s.shadowColor = P<Color>::all(Color::transparent());
  s.surfaceTintColor = P<Color>::all(Color::transparent());
  s.padding = P<EdgeInsets>::all(EdgeInsets::all(8));
  s.minimumSize = P<Size>::all({40, 40});
  s.maximumSize = P<Size>::all({kInfinity, kInfinity});
  s.iconSize = P<double>::all(24);
  s.shape = P<ShapeBorder>::all(ShapeBorder::stadium());
  // Only the unselected outlined variant has a side; when disabled it becomes 1 px at 12 %
  // onSurface.
  if (c.side)
    s.side = P<BorderSide>::byState({{S::disabled, BorderSide{cs.onSurface.withOpacity(0.12), 1}}}, *c.side);
  s.mouseCursor = P<MouseCursor>::byState({{S::disabled, MouseCursor(SystemMouseCursor::basic)}},
                                          MouseCursor(SystemMouseCursor::click));
  s.visualDensity = theme.visualDensity;
  s.tapTargetSize = theme.materialTapTargetSize;
  s.animationDuration = std::chrono::milliseconds(200);
  s.alignment = Alignment::center();
  if (!theme.useMaterial3) {
    // Material 2: a free circular splash and the icon theme's colour.
    s.foregroundColor = P<Color>::byState({{S::disabled, theme.disabledColor}}, *theme.iconTheme.color);
    s.iconColor = s.foregroundColor;
    // Under material 2 the minimum grows to 48 x 48 in place of the material 3 size of 40.
    s.minimumSize = P<Size>::all({48, 48});
  }
  return s;
}

}  // namespace

WidgetRef IconButton::build(BuildContext&) const {
  ButtonStyle style = props.style;
  // Each of these props applies only where the style leaves the field unset, so an explicit style
  // always wins.
  if (props.iconSize && !style.iconSize.isSet()) style.iconSize = P<double>::all(*props.iconSize);
  if (props.color && !style.foregroundColor.isSet()) {
    style.foregroundColor = P<Color>::all(*props.color);
    style.iconColor = style.foregroundColor;
  }
  if (props.padding && !style.padding.isSet()) style.padding = P<EdgeInsets>::all(*props.padding);
  // The selected icon is shown only when the button is selected and one is given; otherwise the
  // regular icon is used.
  const bool selected = props.isSelected.value_or(false);
  // The default-style lambda captures this copy by value, so it does not depend on the lifetime of
  // this widget object.
  const Props p = props;
  return make<ButtonStyleButton>({
      .onPressed = props.onPressed,
      .onLongPress = props.onLongPress,
      .onHover = props.onHover,
      .style = style,
      .themeStyleOf = [](BuildContext& c) { return Theme::of(c).iconButtonTheme.style.value_or(ButtonStyle{}); },
      .defaultStyleOf = [p](BuildContext& c) { return defaultsOf(p, Theme::of(c)); },
      .focusNode = props.focusNode,
      .autofocus = props.autofocus,
      .selected = selected,
      .splashRadius = props.splashRadius,
      .child = selected && props.selectedIcon ? props.selectedIcon : props.icon,
  });
}

}  // namespace ui::material
