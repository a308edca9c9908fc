/*
 * Builds a material segmented button from a control's "segments" children and its "selected" list.
 * It first checks the selection against the single, multiple and empty-selection rules and shows
 * an error control in place of the button when one is broken. A selection change stores the new
 * list in "selected" and sends it with "change". The result is wrapped in LayoutControl for the
 * common layout properties.
 */
#include "tundel/controls/segmented_button_control.h"

#include "tundel/controls/button_style_defaults.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/button_style.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/components/segmented_button.h"

namespace tundel {
namespace {

// A "selected" that is not a list gives an empty selection. Each item becomes a string so that it
// can match the segments' string values.
std::vector<std::string> selectedValues(const Control& c) {
  std::vector<std::string> values;
  const Value selected = c.get<Value>("selected");
  if (const ValueList* list = selected.asList())
    for (const Value& v : *list) values.push_back(v.toString());
  return values;
}

// The first rule the selection breaks, or empty.
std::string selectionError(size_t segments, size_t selected, bool multiple, bool emptyAllowed) {
  if (segments == 0) return "SegmentedButton.segments must be contain at least one visible segment";
  if (selected == 0 && !emptyAllowed)
    return "SegmentedButton.selected must contain at least one value because allow_empty_selection=False";
  if (!multiple && selected != 1 && !emptyAllowed)
    return "SegmentedButton.selected must contain exactly one value because allow_multiple_selection=False";
  if (multiple && selected > segments)
    return "The length of SegmentedButton.selected must be less than or equal to the number of visible segments";
  return {};
}

}  // namespace

ui::WidgetRef SegmentedButtonControl::buildControl(ui::BuildContext& context) const {
  const ControlRef& c = control();
  ui::debugPrint([&] { return "SegmentedButton build: " + std::to_string(c->id()); });
  const SchemeColors colors = themeColorsOf(context);
  const bool multiple = c->getBool("allow_multiple_selection");
  const bool emptyAllowed = c->getBool("allow_empty_selection");
  const std::vector<std::string> selected = selectedValues(*c);

  std::vector<ui::material::ButtonSegment> segments;
  for (const ControlRef& segment : c->children("segments")) {
    // A change to a segment rebuilds this button.
    segment->setNotifyParent(true);
    // A disabled segment never shows its tooltip, and a tooltip that is not a string is dropped.
    const bool enabled = !segment->disabled();
    const Value tooltip = segment->get<Value>("tooltip");
    segments.push_back({
        .value = segment->getString("value"),
        .icon = buildIconOrWidget(context, *segment, "icon"),
        .label = buildTextOrWidget(*segment, "label"),
        .tooltip = tooltip.asString() && enabled ? std::optional(*tooltip.asString()) : std::nullopt,
        .enabled = enabled,
    });
  }
  // The checks run after the segments are built, so the count covers every segment child.
  if (const std::string error = selectionError(segments.size(), selected.size(), multiple, emptyAllowed);
      !error.empty()) {
    return errorControl(error);
  }

  // Stays empty for a disabled button, so the segmented button gets no change handler.
  std::function<void(std::vector<std::string>)> onChanged;
  if (!c->disabled()) {
    // The closure holds the control weakly: once the control is gone, a change is ignored.
    std::weak_ptr<Control> weak = c;
    onChanged = [weak](std::vector<std::string> next) {
      ControlRef button = weak.lock();
      if (!button) return;
      ValueList list(next.begin(), next.end());
      // The new list is stored in "selected" first and then sent as the event's data.
      button->updateProperties(ValueMap{{"selected", list}}, true);
      button->triggerEvent("change", Value(std::move(list)));
    };
  }
  const Value style = c->get<Value>("style");
  // "style" is parsed over the material defaults; when it does not parse, a default ButtonStyle is
  // used. The direction defaults to horizontal.
  ui::WidgetRef button = ui::make<ui::material::SegmentedButton>({
      .segments = std::move(segments),
      .selected = selected,
      .onSelectionChanged = std::move(onChanged),
      .multiSelectionEnabled = multiple,
      .emptySelectionAllowed = emptyAllowed,
      .showSelectedIcon = c->getBool("show_selected_icon", true),
      .selectedIcon = buildIconOrWidget(context, *c, "selected_icon"),
      .style = parseButtonStyle(style, &colors, materialButtonDefaults(context, *c, colors))
                   .value_or(ui::material::ButtonStyle{}),
      .direction = getAxis(*c, "direction", ui::Axis::horizontal).value_or(ui::Axis::horizontal),
      .expandedInsets = getEdgeInsets(*c, "padding"),
  });
  return ui::make<LayoutControl>({.control = c, .child = std::move(button)});
}

}  // namespace tundel
