/*
 * Builds the icon button controls. When usesCupertinoForm says so for the context and the control,
 * an iOS-style button control is returned; otherwise a material icon button is returned. The
 * material form is a stateful widget whose state owns a ControlFocus, renewed when the widget's
 * control changes and released on dispose. Its build resolves the icon or content, the selected
 * icon, a ButtonStyle merged from the internal style and the control's own colour, size, alignment
 * and cursor properties, and a variant chosen from the control type. It then wraps the button in
 * LayoutControl.
 */
#include "tundel/controls/icon_button_control.h"

#include "tundel/controls/adaptive_button_control.h"
#include "tundel/controls/button_handlers.h"
#include "tundel/controls/button_style_defaults.h"
#include "tundel/controls/control_focus.h"
#include "tundel/controls/cupertino_button_control.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/button_style.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/numbers.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/buttons/icon_button.h"
#include "ui/material/theme/theme.h"

namespace tundel {
namespace {

using ui::material::IconButtonVariant;
using S = ui::WidgetState;
template <class T>
using P = ui::WidgetStateProperty<T>;

// Example: "OutlinedIconButton" gives outlined, and any unlisted type, "IconButton" included,
// gives standard.
IconButtonVariant variantOf(const std::string& type) {
  if (type == "FilledIconButton") return IconButtonVariant::filled;
  if (type == "FilledTonalIconButton") return IconButtonVariant::filledTonal;
  if (type == "OutlinedIconButton") return IconButtonVariant::outlined;
  return IconButtonVariant::standard;
}

// The icon button's own colour and size properties, over the style (which
// only the control's internals give).
ui::material::ButtonStyle styleOf(ui::BuildContext& context, const Control& c, const SchemeColors& colors) {
  const ui::material::ColorScheme& scheme = ui::material::Theme::of(context).colorScheme;
  const ValueMap* internals = c.internals();
  // Defaults for what the internal style leaves out: a primary foreground, transparent background,
  // overlay and shadow, zero elevation and 8 padding on every side.
  const ButtonStyleDefaults defaults{
      .foregroundColor = scheme.primary,
      .backgroundColor = ui::Color::transparent(),
      .overlayColor = ui::Color::transparent(),
      .shadowColor = ui::Color::transparent(),
      .elevation = 0.0,
      .padding = ui::EdgeInsets::all(8),
      .shape = defaultButtonShape(context),
  };
  // A missing internals map or "style" entry passes an empty value. If parsing yields nothing, an
  // empty ButtonStyle is used and only the properties below fill it.
  ui::material::ButtonStyle style =
      parseButtonStyle(internals ? (*internals)["style"] : Value(), &colors, defaults)
          .value_or(ui::material::ButtonStyle{});

  std::vector<std::pair<S, ui::Color>> overlays;
  // For the pressed overlay, "highlight_color" wins and "splash_color" is used only without it.
  // Example: with both set, the single pressed entry takes the highlight colour.
  if (auto color = getColor(c, "highlight_color", &colors)) overlays.emplace_back(S::pressed, *color);
  if (auto color = getColor(c, "splash_color", &colors); color && overlays.empty())
    overlays.emplace_back(S::pressed, *color);
  if (auto color = getColor(c, "hover_color", &colors)) overlays.emplace_back(S::hovered, *color);
  if (auto color = getColor(c, "focus_color", &colors)) overlays.emplace_back(S::focused, *color);
  // These properties only fill what the style left unset, so an overlay colour in the style
  // overrides all four colours. States that are not listed get transparent.
  if (!overlays.empty() && !style.overlayColor.isSet())
    style.overlayColor = P<ui::Color>::byState(std::move(overlays), ui::Color::transparent());
  // Only when the style has no minimum size do both the minimum and the maximum come from the
  // constraints, the same for every state.
  if (auto constraints = getBoxConstraints(c, "size_constraints"); constraints && !style.minimumSize.isSet()) {
    style.minimumSize = P<ui::Size>::all({constraints->minWidth, constraints->minHeight});
    style.maximumSize = P<ui::Size>::all({constraints->maxWidth, constraints->maxHeight});
  }
  if (auto alignment = getAlignment(c, "alignment"); alignment && !style.alignment)
    style.alignment = ui::AlignmentGeometry(*alignment);
  if (auto cursor = getMouseCursor(c); cursor && !style.mouseCursor.isSet())
    style.mouseCursor = P<ui::MouseCursor>::all(*cursor);
  // Feedback stays on unless the style or the "enable_feedback" property turns it off.
  if (!style.enableFeedback) style.enableFeedback = c.getBool("enable_feedback", true);
  return style;
}

// The material form; it owns the focus node and the method handler, so
// the iOS-style form (which has its own) never runs beside it.
class MaterialIconButton final : public ui::StatefulWidget {
 public:
  explicit MaterialIconButton(ControlRef control) : control(std::move(control)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const ControlRef control;
};

class MaterialIconButtonState final : public ui::State<MaterialIconButton> {
 public:
  // The focus node lives as long as the state and is handed to the button on every build.
  void initState() override { focus_ = std::make_unique<ControlFocus>(widget().control, "IconButton"); }
  void dispose() override { focus_.reset(); }
  // Another control in the same place gets a focus node and handler of its own.
  void didUpdateWidget(const MaterialIconButton& old) override {
    // The references are compared, so the same control rebuilt keeps its focus node and therefore
    // its focus.
    if (old.control != widget().control) focus_ = std::make_unique<ControlFocus>(widget().control, "IconButton");
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().control;
    ui::debugPrint([&] { return "IconButton build: " + std::to_string(c->id()); });
    // Whatever comes back, a button or an error box, is still placed inside LayoutControl.
    ui::WidgetRef button = buildOrErrorBox(*c, [&] { return buildButton(context, c); });
    return ui::make<LayoutControl>({.control = c, .child = std::move(button)});
  }

 private:
  ui::WidgetRef buildButton(ui::BuildContext& context, const ControlRef& c) {
    const SchemeColors colors = themeColorsOf(context);
    ui::WidgetRef icon = buildIconOrWidget(context, *c, "icon", {.color = getColor(*c, "icon_color", &colors)});
    // A missing icon falls back to the "content" widget; with neither, an error control takes the
    // button's place.
    if (!icon) icon = buildWidget(*c, "content");
    if (!icon) return errorControl("IconButton must have either icon or a visible content specified.");
    const ui::WidgetRef selectedIcon =
        buildIconOrWidget(context, *c, "selected_icon", {.color = getColor(*c, "selected_icon_color", &colors)});

    ui::material::ButtonStyle style = styleOf(context, *c, colors);
    // For a disabled control with "disabled_color", both the foreground and the icon use that
    // colour in every state, replacing whatever the style gave.
    if (auto disabled = getColor(*c, "disabled_color", &colors); disabled && c->disabled())
      style.foregroundColor = style.iconColor = P<ui::Color>::all(*disabled);
    const ButtonHandlers handlers = buttonHandlers(c);
    const Value selected = rawProperty(*c, "selected");
    return ui::make<ui::material::IconButton>({
        .icon = std::move(icon),
        .isSelected = selected.asBool() ? std::optional(*selected.asBool()) : std::nullopt,
        .selectedIcon = selectedIcon,
        .onPressed = handlers.onPressed,
        .onLongPress = handlers.onLongPress,
        .onHover = handlers.onHover,
        .variant = variantOf(c->type()),
        .iconSize = parseDouble(rawProperty(*c, "icon_size")),
        .padding = getEdgeInsets(*c, "padding"),
        .splashRadius = parseDouble(rawProperty(*c, "splash_radius")),
        .style = std::move(style),
        .focusNode = focus_->node(),
        .autofocus = c->getBool("autofocus"),
    });
  }

  std::unique_ptr<ControlFocus> focus_;
};

std::unique_ptr<ui::StateBase> MaterialIconButton::createState() const {
  return std::make_unique<MaterialIconButtonState>();
}

}  // namespace

ui::WidgetRef IconButtonControl::build(ui::BuildContext& context) const {
  // The form is chosen on each build, and the iOS-style control gets the same control with an
  // empty key.
  if (usesCupertinoForm(context, *control)) return std::make_shared<const CupertinoButtonControl>(control, ui::Key());
  return std::make_shared<const MaterialIconButton>(control);
}

}  // namespace tundel
