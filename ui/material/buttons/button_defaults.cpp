/*
 * Builds the default ButtonStyle for each button kind. theme.useMaterial3 chooses between the
 * material 3 and material 2 builders. Both start from common(), which sets the values shared by
 * every kind, then set size, shape, padding, colours, elevation and state layers per kind.
 * themeButtonStyle returns the theme's per-kind override, where filled and filledTonal share one
 * theme entry.
 */
#include "ui/material/buttons/button_defaults.h"

namespace ui::material {
namespace {

using S = WidgetState;
template <class T>
using P = WidgetStateProperty<T>;

// `enabled` normally, `disabled` when disabled.
P<Color> enabledOr(Color enabled, Color disabled) { return P<Color>::byState({{S::disabled, disabled}}, enabled); }

// Disabled buttons show the plain arrow; otherwise the pointing hand.
P<MouseCursor> clickCursor() {
  return P<MouseCursor>::byState({{S::disabled, MouseCursor(SystemMouseCursor::basic)}},
                                 MouseCursor(SystemMouseCursor::click));
}

ButtonStyle common(const ThemeData& theme, const ColorScheme& cs) {
  ButtonStyle s;
  s.textStyle = P<TextStyle>::all(theme.textTheme.labelLarge);
  s.shadowColor = P<Color>::all(cs.shadow);
  s.surfaceTintColor = P<Color>::all(Color::transparent());
  // An infinite maximum size leaves buttons uncapped in both directions.
  s.maximumSize = P<Size>::all(Size{kInfinity, kInfinity});
  s.mouseCursor = clickCursor();
  s.visualDensity = theme.visualDensity;
  s.tapTargetSize = theme.materialTapTargetSize;
  s.animationDuration = std::chrono::milliseconds(200);
  s.enableFeedback = true;
  s.alignment = Alignment::center();
  return s;
}

ButtonStyle material3(ButtonKind kind, const ThemeData& theme, double textScale, bool withIcon) {
  const ColorScheme& cs = theme.colorScheme;
  // Disabled text uses onSurface at 38% opacity, and disabled fills or outlines use 12%.
  const Color disabledFg = cs.onSurface.withOpacity(0.38);
  const Color disabledBg = cs.onSurface.withOpacity(0.12);
  ButtonStyle s = common(theme, cs);
  s.minimumSize = P<Size>::all({64, 40});
  s.iconSize = P<double>::all(18);
  s.shape = P<ShapeBorder>::all(ShapeBorder::stadium());
  // With an icon, padding is fixed and wider on the right: 12/16 for text buttons, 16/24 for
  // others. Without one, it scales with the text scale. A text button passes 12, 8 and 4; others
  // pass 24, 12 and 6.
  const EdgeInsets padding = withIcon ? (kind == ButtonKind::text ? EdgeInsets::fromLTRB(12, 0, 16, 0)
                                                                  : EdgeInsets::fromLTRB(16, 0, 24, 0))
                             : kind == ButtonKind::text ? scaledPaddingFor(textScale, 12, 8, 4)
                                                        : scaledPaddingFor(textScale, 24, 12, 6);
  s.padding = P<EdgeInsets>::all(padding);
  // Only elevated, filled and filledTonal set filledBackground. Outlined and text buttons keep a
  // transparent background in every state.
  Color fg = cs.primary, bg = Color::transparent();
  bool filledBackground = false;
  switch (kind) {
    case ButtonKind::elevated:
      bg = cs.surfaceContainerLow;
      filledBackground = true;
      // An elevated button rests at elevation 1, has 3 when hovered and 1 when pressed or focused,
      // and 0 when disabled.
      s.elevation = P<double>::byState({{S::disabled, 0.0}, {S::pressed, 1.0}, {S::hovered, 3.0}, {S::focused, 1.0}},
                                       1.0);
      break;
    case ButtonKind::filled:
      fg = cs.onPrimary;
      bg = cs.primary;
      filledBackground = true;
      s.elevation = P<double>::byState({{S::disabled, 0.0}, {S::pressed, 0.0}, {S::hovered, 1.0}, {S::focused, 0.0}},
                                       0.0);
      break;
    case ButtonKind::filledTonal:
      fg = cs.onSecondaryContainer;
      bg = cs.secondaryContainer;
      filledBackground = true;
      s.elevation = P<double>::byState({{S::disabled, 0.0}, {S::pressed, 0.0}, {S::hovered, 1.0}, {S::focused, 0.0}},
                                       0.0);
      break;
    case ButtonKind::outlined:
      s.elevation = P<double>::all(0.0);
      // The outline is 1 wide: outline colour normally, primary when focused, disabled colour when
      // disabled.
      s.side = P<BorderSide>::byState({{S::disabled, BorderSide{disabledBg, 1}},
                                       {S::focused, BorderSide{cs.primary, 1}}},
                                      BorderSide{cs.outline, 1});
      break;
    case ButtonKind::text: s.elevation = P<double>::all(0.0); break;
  }
  s.foregroundColor = enabledOr(fg, disabledFg);
  s.iconColor = enabledOr(fg, disabledFg);
  s.backgroundColor = filledBackground ? enabledOr(bg, disabledBg) : P<Color>::all(Color::transparent());
  // Hover, press and focus tints come from the foreground colour, so each kind's overlay matches
  // its text.
  s.overlayColor = stateLayerOver(fg);
  return s;
}

ButtonStyle material2(ButtonKind kind, const ThemeData& theme, double textScale) {
  const ColorScheme& cs = theme.colorScheme;
  const Color disabledFg = cs.onSurface.withOpacity(0.38);
  ButtonStyle s = common(theme, cs);
  s.minimumSize = P<Size>::all({64, 36});
  s.iconSize = P<double>::all(18);
  s.shape = P<ShapeBorder>::all(ShapeBorder::roundedRectangle(BorderRadius::circular(4)));
  // In material 2, filled and filledTonal take the same raised look as elevated.
  const bool raised = kind == ButtonKind::elevated || kind == ButtonKind::filled || kind == ButtonKind::filledTonal;
  s.padding = P<EdgeInsets>::all(raised ? scaledPaddingFor(textScale, 16, 8, 4)
                                        : scaledPaddingFor(textScale, 8, 4, 4));
  if (raised) {
    s.foregroundColor = enabledOr(cs.onPrimary, disabledFg);
    // Raised buttons fill with primary and use onPrimary text; disabled ones use onSurface at 12%.
    s.backgroundColor = enabledOr(cs.primary, cs.onSurface.withOpacity(0.12));
    s.elevation = P<double>::byState({{S::disabled, 0.0}, {S::pressed, 8.0}, {S::hovered, 4.0}, {S::focused, 4.0}},
                                     2.0);
    s.overlayColor = P<Color>::byState({{S::pressed, cs.onPrimary.withOpacity(0.24)},
                                        {S::hovered, cs.onPrimary.withOpacity(0.08)},
                                        {S::focused, cs.onPrimary.withOpacity(0.24)}});
  } else {
    s.foregroundColor = enabledOr(cs.primary, disabledFg);
    s.backgroundColor = P<Color>::all(Color::transparent());
    // Flat buttons have no elevation and no fill. Only the outlined kind adds a 1-wide outline, at
    // 12% onSurface.
    s.elevation = P<double>::all(0.0);
    s.overlayColor = P<Color>::byState({{S::pressed, cs.primary.withOpacity(0.12)},
                                        {S::hovered, cs.primary.withOpacity(0.04)},
                                        {S::focused, cs.primary.withOpacity(0.12)}});
    if (kind == ButtonKind::outlined) s.side = P<BorderSide>::all({cs.onSurface.withOpacity(0.12), 1});
  }
  // Icons share the foreground's state property, disabled colour included.
  s.iconColor = s.foregroundColor;
  return s;
}

}  // namespace

// Builds three paddings, each from one value through EdgeInsets::symmetric, and passes them with
// the text scale to scaledPadding.
EdgeInsets scaledPaddingFor(double textScale, double h1, double h2, double h3) {
  return scaledPadding(EdgeInsets::symmetric(h1), EdgeInsets::symmetric(h2), EdgeInsets::symmetric(h3), textScale);
}

WidgetStateProperty<Color> stateLayerOver(Color foreground) {
  // Pressed and focused tint at 10% of the foreground and hovered at 8%. Other states have no
  // entry.
  return P<Color>::byState({{S::pressed, foreground.withOpacity(0.1)},
                            {S::hovered, foreground.withOpacity(0.08)},
                            {S::focused, foreground.withOpacity(0.1)}});
}

ButtonStyle defaultButtonStyle(ButtonKind kind, const ThemeData& theme, double textScale, bool withIcon) {
  // withIcon only affects material 3; material 2 padding ignores it.
  return theme.useMaterial3 ? material3(kind, theme, textScale, withIcon) : material2(kind, theme, textScale);
}

ButtonStyle themeButtonStyle(ButtonKind kind, const ThemeData& theme) {
  std::optional<ButtonStyle> style;
  switch (kind) {
    case ButtonKind::elevated: style = theme.elevatedButtonTheme.style; break;
    case ButtonKind::filled:
    case ButtonKind::filledTonal: style = theme.filledButtonTheme.style; break;
    case ButtonKind::outlined: style = theme.outlinedButtonTheme.style; break;
    case ButtonKind::text: style = theme.textButtonTheme.style; break;
  }
  // A theme without an override for this kind yields a default-constructed ButtonStyle.
  return style.value_or(ButtonStyle{});
}

}  // namespace ui::material
