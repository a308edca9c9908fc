/*
 * Builds one of the five material buttons for a control. The state owns a ControlFocus for as long
 * as the same control sits here. Each build turns the control's icon, content, style and handlers
 * into shared button props, picks the button class from the control type, and wraps the result in
 * LayoutControl, building through buildOrErrorBox.
 */
#include "tundel/controls/button_control.h"

#include "tundel/controls/button_handlers.h"
#include "tundel/controls/button_style_defaults.h"
#include "tundel/controls/control_focus.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/button_style.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/buttons/elevated_button.h"
#include "ui/material/buttons/filled_button.h"
#include "ui/material/buttons/filled_tonal_button.h"
#include "ui/material/buttons/outlined_button.h"
#include "ui/material/buttons/text_button.h"
#include "ui/widgets/text/text.h"

namespace tundel {
namespace {

using ui::material::ButtonKind;

// Any type not named here, such as "Button" or "AdaptiveButton", falls back to elevated.
ButtonKind kindOf(const std::string& type) {
  if (type == "FilledButton") return ButtonKind::filled;
  if (type == "FilledTonalButton") return ButtonKind::filledTonal;
  if (type == "TextButton") return ButtonKind::text;
  if (type == "OutlinedButton") return ButtonKind::outlined;
  return ButtonKind::elevated;
}

class ButtonControlState final : public ui::State<ButtonControl> {
 public:
  // Created once per state, so every build hands the button the same focus node.
  void initState() override { focus_ = std::make_unique<ControlFocus>(widget().control, "Button"); }
  void dispose() override { focus_.reset(); }
  // Another control in the same place gets a focus node and handler of its own.
  void didUpdateWidget(const ButtonControl& old) override {
    // Compares control pointers, so new properties on the same control keep the existing focus
    // node.
    if (old.control != widget().control) focus_ = std::make_unique<ControlFocus>(widget().control, "Button");
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().control;
    ui::debugPrint([&] { return "Button build: " + std::to_string(c->id()); });
    ui::WidgetRef button = buildOrErrorBox(*c, [&] { return buildButton(context, c); });
    return ui::make<LayoutControl>({.control = c, .child = std::move(button)});
  }

 private:
  ui::WidgetRef buildButton(ui::BuildContext& context, const ControlRef& c) {
    const SchemeColors colors = themeColorsOf(context);
    const ButtonKind kind = kindOf(c->type());
    // The icon colour comes from "icon_color", resolved against the theme's scheme colours.
    ui::WidgetRef icon = buildIconOrWidget(context, *c, "icon", {.color = getColor(*c, "icon_color", &colors)});
    ui::WidgetRef content = buildTextOrWidget(*c, "content");
    // A text button with nothing to show still takes clicks.
    if (!icon && !content) content = ui::make<ui::Text>({.data = ""});

    // A style in the control's internals wins; the "style" property is read only when the
    // internals are absent or hold no style.
    const ValueMap* internals = c->internals();
    const Value internalStyle = internals ? (*internals)["style"] : Value();
    const Value style = internalStyle.isNull() ? c->get<Value>("style") : internalStyle;
    const ButtonHandlers handlers = buttonHandlers(c);
    // With both an icon and content, the icon is passed separately and the content becomes the
    // child; with only one of them, that one is the child and icon is null. When parsing the style
    // yields nothing, an empty ButtonStyle is used, not the material defaults, and an unset clip
    // is none.
    ui::material::MaterialButtonProps props{
        .onPressed = handlers.onPressed,
        .onLongPress = handlers.onLongPress,
        .onHover = handlers.onHover,
        .style = parseButtonStyle(style, &colors, materialButtonDefaults(context, *c, colors))
                     .value_or(ui::material::ButtonStyle{}),
        .focusNode = focus_->node(),
        .autofocus = c->getBool("autofocus"),
        .clipBehavior = getClip(*c, "clip_behavior", ui::Clip::none).value_or(ui::Clip::none),
        .icon = icon && content ? icon : nullptr,
        .child = content ? content : icon,
    };
    // The button class follows the control type; all kinds share the same props.
    switch (kind) {
      case ButtonKind::filled: return ui::make<ui::material::FilledButton>(std::move(props));
      case ButtonKind::filledTonal: return ui::make<ui::material::FilledTonalButton>(std::move(props));
      case ButtonKind::text: return ui::make<ui::material::TextButton>(std::move(props));
      case ButtonKind::outlined:
        // The outlined button's icon-and-label form takes no hover handler.
        if (props.icon) props.onHover = nullptr;
        return ui::make<ui::material::OutlinedButton>(std::move(props));
      // Elevated leaves the switch and is built by the return below.
      case ButtonKind::elevated: break;
    }
    return ui::make<ui::material::ElevatedButton>(std::move(props));
  }

  std::unique_ptr<ControlFocus> focus_;
};

}  // namespace

std::unique_ptr<ui::StateBase> ButtonControl::createState() const { return std::make_unique<ButtonControlState>(); }

}  // namespace tundel
