/*
 * Builds the floating action button. Each value comes from the widget's props, then the theme's
 * floating action button theme, then a default, some of which depend on material 3. The values are
 * packed into a complete ButtonStyle and passed to ButtonStyleButton without theme or default
 * callbacks. geometryOf maps each size to constraints, a corner radius and an icon size. The
 * extended size lays the icon and label out in a row, and a hero tag wraps the result in a Hero.
 */
#include "ui/material/buttons/floating_action_button.h"

#include "ui/material/buttons/button_style_button.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/hero.h"

namespace ui::material {
namespace {

using S = WidgetState;
using Size_ = FloatingActionButtonSize;
template <class T>
using P = WidgetStateProperty<T>;

// The size box, the corner radius used for the material 3 rounded rectangle, and the default icon
// size of one size.
struct Geometry {
  BoxConstraints constraints;
  double cornerRadius;
  double iconSize;
};

// Example: large gives a tight 96 x 96 box, radius 28 and icon 36. Extended has no width limit but
// a fixed height of 56.
Geometry geometryOf(Size_ size) {
  switch (size) {
    case Size_::small: return {BoxConstraints::tight({40, 40}), 12, 24};
    case Size_::large: return {BoxConstraints::tight({96, 96}), 28, 36};
    case Size_::extended: return {{0, kInfinity, 56, 56}, 16, 24};
    case Size_::regular: break;
  }
  // The regular size, which is also what any value not listed in the switch gets.
  return {BoxConstraints::tight({56, 56}), 16, 24};
}

}  // namespace

WidgetRef FloatingActionButton::build(BuildContext& context) const {
  const ThemeData& theme = Theme::of(context);
  const FloatingActionButtonThemeData& t = theme.floatingActionButtonTheme;
  const ColorScheme& cs = theme.colorScheme;
  const bool m3 = theme.useMaterial3;
  const bool extended = props.size == Size_::extended;

  // Precedence for every value is props, then the theme, then the default; the material 2 and 3
  // colour defaults come from different scheme roles.
  const Color fg = props.foregroundColor.value_or(
      t.foregroundColor.value_or(m3 ? cs.onPrimaryContainer : cs.onSecondary));
  const Color bg = props.backgroundColor.value_or(
      t.backgroundColor.value_or(m3 ? cs.primaryContainer : cs.secondary));
  const double elevation = props.elevation.value_or(t.elevation.value_or(6));
  const double hover = props.hoverElevation.value_or(t.hoverElevation.value_or(8));
  // The pressed elevation defaults to 6 under material 3 and 12 under material 2.
  const double pressed = props.highlightElevation.value_or(t.highlightElevation.value_or(m3 ? 6 : 12));
  const double focus = props.focusElevation.value_or(t.focusElevation.value_or(6));
  // The disabled elevation defaults to the resting elevation resolved above, so a disabled button
  // keeps its height unless one is set.
  const double disabled = props.disabledElevation.value_or(t.disabledElevation.value_or(elevation));
  const Geometry g = geometryOf(props.size);
  // Under material 3 the corner radius comes from the geometry, for example 16 for regular. Under
  // material 2 the extended button is a stadium and the others are circles.
  ShapeBorder defaultShape = m3 ? ShapeBorder::roundedRectangle(BorderRadius::circular(g.cornerRadius))
                                : (extended ? ShapeBorder::stadium() : ShapeBorder::circle());
  const ShapeBorder shape = props.shape.value_or(t.shape.value_or(defaultShape));
  BoxConstraints constraints = g.constraints;
  // At most one of these theme overrides applies, the one matching the single size value.
  if (props.size == Size_::regular && t.sizeConstraints) constraints = *t.sizeConstraints;
  if (props.size == Size_::small && t.smallSizeConstraints) constraints = *t.smallSizeConstraints;
  if (props.size == Size_::large && t.largeSizeConstraints) constraints = *t.largeSizeConstraints;
  if (extended && t.extendedSizeConstraints) constraints = *t.extendedSizeConstraints;

  ButtonStyle style;
  style.foregroundColor = P<Color>::all(fg);
  style.iconColor = style.foregroundColor;
  style.backgroundColor = P<Color>::all(bg);
  // The default state layers are 10 % pressed, 8 % hovered and 10 % focused over the foreground
  // colour.
  std::vector<std::pair<S, Color>> layers;
  layers.push_back({S::pressed, props.splashColor.value_or(t.splashColor.value_or(fg.withOpacity(0.1)))});
  layers.push_back({S::hovered, props.hoverColor.value_or(t.hoverColor.value_or(fg.withOpacity(0.08)))});
  layers.push_back({S::focused, props.focusColor.value_or(t.focusColor.value_or(fg.withOpacity(0.1)))});
  style.overlayColor = P<Color>::byState(layers);
  // Elevation varies by disabled, pressed, hovered and focused, with the resting elevation in any
  // other state.
  style.elevation = P<double>::byState(
      {{S::disabled, disabled}, {S::pressed, pressed}, {S::hovered, hover}, {S::focused, focus}}, elevation);
  style.shadowColor = P<Color>::all(cs.shadow);
  style.surfaceTintColor = P<Color>::all(Color::transparent());
  style.shape = P<ShapeBorder>::all(shape);
  style.iconSize = P<double>::all(t.iconSize.value_or(g.iconSize));
  style.padding = P<EdgeInsets>::all(extended ? t.extendedPadding.value_or(EdgeInsets::fromLTRB(16, 0, 20, 0))
                                              : EdgeInsets{});
  // The constraints travel as minimum and maximum size, and resolveButtonStyle turns them back
  // into box constraints.
  style.minimumSize = P<Size>::all({constraints.minWidth, constraints.minHeight});
  style.maximumSize = P<Size>::all({constraints.maxWidth, constraints.maxHeight});
  style.textStyle = P<TextStyle>::all(t.extendedTextStyle.value_or(theme.textTheme.labelLarge));
  // The theme's cursor is used when set; otherwise the cursor is basic when disabled and click in
  // other states. A cursor in props then overrides every state.
  style.mouseCursor = t.mouseCursor.isSet()
                          ? t.mouseCursor
                          : P<MouseCursor>::byState({{S::disabled, MouseCursor(SystemMouseCursor::basic)}},
                                                    MouseCursor(SystemMouseCursor::click));
  if (props.mouseCursor) style.mouseCursor = P<MouseCursor>::all(*props.mouseCursor);
  // The sizes are the button's own; density does not move them.
  style.visualDensity = VisualDensity::standard();
  // Shrink-wrapping keeps ButtonStyleButton from padding a small 40 px button out to the 48 px tap
  // target.
  style.tapTargetSize = MaterialTapTargetSize::shrinkWrap;
  style.enableFeedback = props.enableFeedback.value_or(t.enableFeedback.value_or(true));

  WidgetRef child = props.child;
  // The spacer is added only when both an icon and a label are present, so a label-only or
  // icon-only extended button has no gap.
  if (extended) {
    WidgetList children;
    if (props.child) children.push_back(props.child);
    if (props.child && props.label)
      children.push_back(make<SizedBox>({.width = t.extendedIconLabelSpacing.value_or(8.0)}));
    if (props.label) children.push_back(props.label);
    child = make<Row>({.mainAxisSize = MainAxisSize::min, .children = std::move(children)});
  }
  // Only onPressed is passed, so whether the button is enabled depends on it alone. No theme or
  // default callbacks are needed because the style built above sets the fields that matter.
  WidgetRef button = make<ButtonStyleButton>({
      .onPressed = props.onPressed,
      .style = style,
      .focusNode = props.focusNode,
      .autofocus = props.autofocus,
      .clipBehavior = props.clipBehavior,
      .child = child,
  });
  // Without a hero tag the button is returned unwrapped.
  if (!props.heroTag) return button;
  return make<Hero>({.tag = *props.heroTag, .child = std::move(button)});
}

}  // namespace ui::material
