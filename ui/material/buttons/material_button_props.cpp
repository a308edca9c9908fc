/*
 * Builds the widget shared by the elevated, filled, filled-tonal, outlined and text buttons. An
 * optional icon is joined to the label in a row, and the rest of the props are passed to
 * ButtonStyleButton. It also passes two lookups that read the theme style and the default style of
 * `kind` from the build context when the button builds.
 */
#include "ui/material/buttons/material_button_props.h"

#include "ui/material/buttons/button_style_button.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/media_query.h"

namespace ui::material {

WidgetRef buildMaterialButton(ButtonKind kind, const MaterialButtonProps& p, BuildContext&) {
  const bool withIcon = p.icon != nullptr;
  WidgetRef child = p.child;
  // With an icon, the row sizes to its content, so the icon, an 8 px gap and the label stay
  // together instead of filling the width.
  if (withIcon) {
    child = make<Row>(
        {.mainAxisSize = MainAxisSize::min, .children = {p.icon, make<SizedBox>({.width = 8.0}), p.child}});
  }
  return make<ButtonStyleButton>({
      .onPressed = p.onPressed,
      .onLongPress = p.onLongPress,
      .onHover = p.onHover,
      .onFocusChange = p.onFocusChange,
      .style = p.style,
      .themeStyleOf = [kind](BuildContext& c) { return themeButtonStyle(kind, Theme::of(c)); },
      .defaultStyleOf =
          [kind, withIcon](BuildContext& c) {
            // withIcon is captured here, so the default style can differ for buttons that carry a
            // leading icon.
            return defaultButtonStyle(kind, Theme::of(c), MediaQuery::of(c).textScaleFactor, withIcon);
          },
      .focusNode = p.focusNode,
      .autofocus = p.autofocus,
      .clipBehavior = p.clipBehavior,
      .statesController = p.statesController,
      .child = child,
      .key = p.key,
  });
}

}  // namespace ui::material
