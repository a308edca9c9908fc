/*
 * Builds a material chip for a control and tracks its selected state. The state holds a
 * ControlFocus and a selected_ flag, read from "selected" at start and again on every build. Each
 * build checks the label and the event handlers, maps the control's properties to chip props, and
 * attaches press, select and delete callbacks only when the control is enabled and listens for
 * that event. The chip, or an error control in its place, is wrapped in LayoutControl.
 */
#include "tundel/controls/chip_control.h"

#include "tundel/controls/control_focus.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/utils/state_property.h"
#include "tundel/utils/text_style.h"
#include "tundel/utils/visual_density.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/components/chip.h"

namespace tundel {
namespace {

// Only a string is used; any other value, null included, gives no tooltip message.
std::optional<std::string> tooltipOf(const Control& c) {
  const Value tooltip = rawProperty(c, "delete_icon_tooltip");
  return tooltip.asString() ? std::optional(*tooltip.asString()) : std::nullopt;
}

class ChipControlState final : public ui::State<ChipControl> {
 public:
  void initState() override {
    focus_ = std::make_unique<ControlFocus>(widget().control, std::nullopt);
    // Seeds the flag from the property before the first build.
    selected_ = widget().control->getBool("selected");
  }
  void dispose() override { focus_.reset(); }
  // Another control in the same place gets a focus node and handler of its own.
  void didUpdateWidget(const ChipControl& old) override {
    // Compares control pointers, so new properties on the same control keep the existing focus
    // node.
    if (old.control != widget().control) focus_ = std::make_unique<ControlFocus>(widget().control, std::nullopt);
  }

  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().control;
    ui::debugPrint([&] { return "Chip build: " + std::to_string(c->id()); });
    ui::WidgetRef chip = buildOrErrorBox(*c, [&] { return buildChip(context, c); });
    return ui::make<LayoutControl>({.control = c, .child = std::move(chip)});
  }

 private:
  ui::WidgetRef buildChip(ui::BuildContext& context, const ControlRef& c) {
    const ui::WidgetRef label = buildTextOrWidget(*c, "label");
    // Without a label, an error control takes the chip's place, still inside the layout wrapper.
    if (!label) return errorControl("Chip.label must be provided and visible");
    const bool onSelect = c->hasEventHandler("select");
    const bool onClick = c->hasEventHandler("click");
    // A chip is either selectable or clickable, so listening for both events is rejected with an
    // error control.
    if (onSelect && onClick) return errorControl("Chip cannot have both on_select and on_click events specified");
    // The control is the authority: its value wins on every build.
    selected_ = c->getBool("selected");

    const SchemeColors colors = themeColorsOf(context);
    // This one flag gates every callback below as well as the chip's isEnabled.
    const bool enabled = !c->disabled();
    // Callbacks hold the control weakly and do nothing once it is gone.
    std::weak_ptr<Control> weak = c;
    // Each getter's result goes into the props as it is; only the clip is given a fallback, none.
    ui::material::Chip::Props props{
        .label = label,
        .avatar = buildWidget(*c, "leading"),
        .deleteIcon = buildWidget(*c, "delete_icon"),
        .selected = selected_,
        .isEnabled = enabled,
        .showCheckmark = parseBool(rawProperty(*c, "show_checkmark")),
        .color = toStateProperty(getWidgetStateColor(*c, "color", &colors)),
        .backgroundColor = getColor(*c, "bgcolor", &colors),
        .selectedColor = getColor(*c, "selected_color", &colors),
        .disabledColor = getColor(*c, "disabled_color", &colors),
        .checkmarkColor = getColor(*c, "check_color", &colors),
        .deleteIconColor = getColor(*c, "delete_icon_color", &colors),
        .shadowColor = getColor(*c, "shadow_color", &colors),
        .selectedShadowColor = getColor(*c, "selected_shadow_color", &colors),
        .elevation = parseDouble(rawProperty(*c, "elevation")),
        .pressElevation = parseDouble(rawProperty(*c, "elevation_on_click")),
        .padding = getEdgeInsets(*c, "padding"),
        .labelPadding = getEdgeInsets(*c, "label_padding"),
        .labelStyle = getTextStyle(*c, "label_text_style", &colors),
        .shape = getOutlinedBorder(*c, "shape", &colors),
        .side = getBorderSide(*c, "border_side", &colors),
        .deleteButtonTooltipMessage = tooltipOf(*c),
        .visualDensity = getVisualDensity(*c),
        .avatarBoxConstraints = getBoxConstraints(*c, "leading_size_constraints"),
        .deleteIconBoxConstraints = getBoxConstraints(*c, "delete_icon_size_constraints"),
        .mouseCursor = getMouseCursor(*c),
        .enableAnimationStyle = toMaterialAnimationStyle(getAnimationStyle(*c, "enable_animation_style")),
        .selectAnimationStyle = toMaterialAnimationStyle(getAnimationStyle(*c, "select_animation_style")),
        .avatarDrawerAnimationStyle = toMaterialAnimationStyle(
            getAnimationStyle(*c, "leading_drawer_animation_style")),
        .deleteDrawerAnimationStyle = toMaterialAnimationStyle(
            getAnimationStyle(*c, "delete_drawer_animation_style")),
        .clipBehavior = getClip(*c, "clip_behavior", ui::Clip::none).value_or(ui::Clip::none),
        .focusNode = focus_->node(),
        .autofocus = c->getBool("autofocus"),
    };
    // Without a "click" handler the chip gets no press callback at all.
    if (enabled && onClick) {
      props.onPressed = [weak] {
        if (ControlRef chip = weak.lock()) chip->triggerEvent("click");
      };
    }
    if (enabled && onSelect) {
      // setState shows the new value at once. Writing it back to "selected" is needed because
      // every build re-reads that property, so without it the next rebuild would revert the chip;
      // "select" with the new value is sent last.
      props.onSelected = [this, weak](bool selected) {
        ControlRef chip = weak.lock();
        if (!chip) return;
        setState([&] { selected_ = selected; });
        chip->updateProperties(ValueMap{{"selected", selected}}, true);
        chip->triggerEvent("select", selected);
      };
    }
    // The delete callback is attached only for an enabled control listening for "delete".
    if (enabled && c->hasEventHandler("delete")) {
      props.onDeleted = [weak] {
        if (ControlRef chip = weak.lock()) chip->triggerEvent("delete");
      };
    }
    return ui::make<ui::material::Chip>(std::move(props));
  }

  std::unique_ptr<ControlFocus> focus_;
  // Overwritten in initState and on each build, so this default is never what the chip shows.
  bool selected_ = false;
};

}  // namespace

std::unique_ptr<ui::StateBase> ChipControl::createState() const { return std::make_unique<ChipControlState>(); }

}  // namespace tundel
