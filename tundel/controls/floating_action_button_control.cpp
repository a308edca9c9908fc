/*
 * Builds a material floating action button from a control's properties and wraps it in
 * LayoutControl. The icon and the content are built first, and when both are missing an error
 * control is returned instead of a button. When both are present the extended size is used, with
 * the content as its label; otherwise "mini" chooses small over regular. Colours are resolved
 * against the theme's scheme colours, the elevations are parsed as numbers, and presses go to the
 * handler from buttonHandlers.
 */
#include "tundel/controls/floating_action_button_control.h"

#include "tundel/controls/button_handlers.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/buttons/floating_action_button.h"

namespace tundel {

ui::WidgetRef FloatingActionButtonControl::buildControl(ui::BuildContext& context) const {
  const ControlRef& c = control();
  ui::debugPrint([&] { return "FloatingActionButton build: " + std::to_string(c->id()); });
  const SchemeColors colors = themeColorsOf(context);
  const ui::WidgetRef icon = buildIconOrWidget(context, *c, "icon");
  const ui::WidgetRef content = buildTextOrWidget(*c, "content");
  if (!icon && !content) {
    return errorControl(
        "FloatingActionButton has nothing to display. Provide at minimum one of these: icon, content");
  }
  using Size = ui::material::FloatingActionButtonSize;
  // Worked cases: icon and content both set gives extended, whatever "mini" says; only an icon
  // with "mini" true gives small; only content with "mini" false gives regular.
  const Size size = icon && content ? Size::extended : c->getBool("mini") ? Size::small : Size::regular;
  // Reads one named property as a number and is shared by the five elevation values below.
  const auto number = [&](std::string_view name) { return parseDouble(rawProperty(*c, name)); };
  // The child prefers the icon, and the content becomes the label only in the extended size, so
  // content alone ends up as the child itself.
  const ui::WidgetRef fab = ui::make<ui::material::FloatingActionButton>({
      .child = icon ? icon : content,
      .label = size == Size::extended ? content : nullptr,
      .onPressed = buttonHandlers(c).onPressed,
      .size = size,
      .foregroundColor = getColor(*c, "foreground_color", &colors),
      .backgroundColor = getColor(*c, "bgcolor", &colors),
      .focusColor = getColor(*c, "focus_color", &colors),
      .hoverColor = getColor(*c, "hover_color", &colors),
      .splashColor = getColor(*c, "splash_color", &colors),
      .elevation = number("elevation"),
      .focusElevation = number("focus_elevation"),
      .hoverElevation = number("hover_elevation"),
      .highlightElevation = number("highlight_elevation"),
      .disabledElevation = number("disabled_elevation"),
      .shape = getOutlinedBorder(*c, "shape", &colors),
      .clipBehavior = getClip(*c, "clip_behavior", ui::Clip::none).value_or(ui::Clip::none),
      .mouseCursor = getMouseCursor(*c),
      .enableFeedback = parseBool(rawProperty(*c, "enable_feedback")),
      // The id is unique in the session, so a view's button never meets a
      // second hero of the same tag on its route.
      .heroTag = std::to_string(c->id()),
      .autofocus = c->getBool("autofocus"),
  });
  // The finished button goes inside LayoutControl together with its control, as the other
  // controls' builds in this document do.
  return ui::make<LayoutControl>({.control = c, .child = fab});
}

}  // namespace tundel
