/*
 * Turns a control into a Cupertino button whose variant comes from the control's type, with its
 * colours, padding, size and behaviour read from the control's properties. The state owns a
 * ControlFocus: it is created before the first build, replaced when the widget points at a
 * different control, and released in dispose. Each build hands that focus's node to the button.
 * Each build also wraps the button, or the error box that replaces it, in LayoutControl.
 */
#include "tundel/controls/cupertino_button_control.h"

#include "tundel/controls/button_handlers.h"
#include "tundel/controls/control_focus.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/widget_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/cupertino/cupertino_button.h"
#include "ui/cupertino/cupertino_theme.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/text/text.h"

#include <algorithm>

namespace tundel {
namespace {

using ui::cupertino::CupertinoButtonVariant;

// Both the Cupertino type names and their Material counterparts are matched, so any other type
// falls to the plain variant.
CupertinoButtonVariant variantOf(const std::string& type) {
  if (type == "CupertinoFilledButton" || type == "FilledButton") return CupertinoButtonVariant::filled;
  if (type == "CupertinoTintedButton" || type == "FilledTonalButton") return CupertinoButtonVariant::tinted;
  return CupertinoButtonVariant::plain;
}

// The iOS tertiary system fill, the default fill of a disabled button.
ui::Color tertiaryFill(bool dark) { return dark ? ui::Color(0x3D767680) : ui::Color(0x1E767680); }

class CupertinoButtonControlState final : public ui::State<CupertinoButtonControl> {
 public:
  // Made here rather than in build because buildButton reads focus_->node() on every build and
  // needs the node to exist by then.
  void initState() override { focus_ = std::make_unique<ControlFocus>(widget().control, "CupertinoButton"); }
  void dispose() override { focus_.reset(); }
  // Another control in the same place gets a focus node and handler of its own.
  void didUpdateWidget(const CupertinoButtonControl& old) override {
    if (old.control != widget().control) focus_ = std::make_unique<ControlFocus>(widget().control, "CupertinoButton");
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().control;
    ui::debugPrint([&] { return "CupertinoButton build: " + std::to_string(c->id()); });
    // buildButton runs inside buildOrErrorBox so that a failure while reading properties yields
    // the error box instead of a button.
    ui::WidgetRef button = buildOrErrorBox(*c, [&] { return buildButton(context, c); });
    return ui::make<LayoutControl>({.control = c, .child = std::move(button)});
  }

 private:
  ui::WidgetRef buildButton(ui::BuildContext& context, const ControlRef& c) {
    const SchemeColors colors = themeColorsOf(context);
    const bool dark = ui::cupertino::CupertinoTheme::of(context).brightness == ui::Brightness::dark;
    ui::WidgetRef icon = buildIconOrWidget(context, *c, "icon", {.color = getColor(*c, "icon_color", &colors)});
    ui::WidgetRef content = buildTextOrWidget(*c, "content");
    ui::WidgetRef child;
    // With both an icon and content, they sit in a Row that keeps to its children's width, with an
    // 8-pixel gap between them.
    if (icon && content) {
      child = ui::make<ui::Row>({.mainAxisSize = ui::MainAxisSize::min,
                                 .children = {icon, ui::make<ui::SizedBox>({.width = 8.0}), content}});
    } else {
      child = icon ? icon : content;
    }
    // With neither an icon nor content, an empty Text keeps the button from being built without a
    // child.
    if (!child) child = ui::make<ui::Text>({.data = ""});

    std::optional<double> minSize;
    // The larger side of "min_size" becomes the minimum: width 40 and height 30 give 40; without
    // "min_size" the button's own default applies.
    if (const auto size = getSize(*c, "min_size")) minSize = std::max(size->width, size->height);
    const ButtonHandlers handlers = buttonHandlers(c);
    return ui::make<ui::cupertino::CupertinoButton>({
        .onPressed = handlers.onPressed,
        .onLongPress = handlers.onLongPress,
        .variant = variantOf(c->type()),
        .sizeStyle = getCupertinoButtonSize(*c),
        .color = getColor(*c, "bgcolor", &colors),
        .foregroundColor = getColor(*c, "color", &colors),
        .disabledColor = getColor(*c, "disabled_bgcolor", &colors).value_or(tertiaryFill(dark)),
        .padding = getEdgeInsets(*c, "padding"),
        .minSize = minSize,
        .pressedOpacity = parseDouble(rawProperty(*c, "opacity_on_click"), 0.4),
        .borderRadius = getBorderRadius(*c, "border_radius", ui::BorderRadius::circular(8)),
        .alignment = getAlignment(*c, "alignment").value_or(ui::Alignment::center()),
        .focusColor = getColor(*c, "focus_color", &colors),
        .mouseCursor = getMouseCursor(*c),
        .focusNode = focus_->node(),
        .autofocus = c->getBool("autofocus"),
        .child = std::move(child),
    });
  }

  // Replaced whenever the control changes, so a node is never shared between two controls.
  std::unique_ptr<ControlFocus> focus_;
};

}  // namespace

std::unique_ptr<ui::StateBase> CupertinoButtonControl::createState() const {
  return std::make_unique<CupertinoButtonControlState>();
}

}  // namespace tundel
