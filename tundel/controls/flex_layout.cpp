/*
 * Builds the widget for a row or column control: a Wrap when the control's "wrap" property is set,
 * otherwise a Flex, both filled with the widgets built from the "controls" children. The result
 * sits behind a repaint boundary, may then be wrapped in an intrinsic-size widget across the main
 * axis, and is finally handed to withScroll along the axis that scrolls. FlexLayoutOptions
 * supplies the direction and the property names for cross alignment and intrinsic sizing, so one
 * function serves both layouts.
 */
#include "tundel/controls/flex_layout.h"

#include "tundel/controls/scrollable_control.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/numbers.h"
#include "tundel/widgets/control_children.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/intrinsic_height.h"
#include "ui/widgets/layout/intrinsic_width.h"
#include "ui/widgets/layout/wrap.h"

namespace tundel {

ui::WrapCrossAlignment wrapCross(ui::CrossAxisAlignment alignment) {
  switch (alignment) {
    case ui::CrossAxisAlignment::end: return ui::WrapCrossAlignment::end;
    case ui::CrossAxisAlignment::center: return ui::WrapCrossAlignment::center;
    default: return ui::WrapCrossAlignment::start;
  }
}

ui::WidgetRef buildFlexLayout(const ControlRef& self, const FlexLayoutOptions& options) {
  const Control& control = *self;
  // A missing or unparsable "spacing" falls back to 10, and the same value spaces the children
  // along the main axis in both the wrap and the flex.
  const double spacing = parseDouble(rawProperty(control, "spacing"), 10.0);
  // The default goes both to the getter and to value_or, so an absent property yields
  // options.crossDefault either way.
  const ui::CrossAxisAlignment cross =
      getCrossAxisAlignment(control, options.crossAlignmentName, options.crossDefault).value_or(options.crossDefault);
  ui::WidgetRef layout;
  // Without wrapping, the layout scrolls along its own direction; for example, a vertical column
  // scrolls vertically.
  ui::Axis scrollAxis = options.direction;
  if (control.getBool("wrap")) {
    // A wrap scrolls across its runs.
    scrollAxis = options.direction == ui::Axis::vertical ? ui::Axis::horizontal : ui::Axis::vertical;
    layout = ui::make<ui::Wrap>({
        .direction = options.direction,
        .alignment = getWrapAlignment(control, "alignment"),
        .spacing = spacing,
        .runAlignment = getWrapAlignment(control, "run_alignment"),
        .runSpacing = parseDouble(rawProperty(control, "run_spacing"), 10.0),
        .crossAxisAlignment = wrapCross(cross),
        .children = buildWidgets(control, "controls"),
    });
  } else {
    layout = ui::make<ui::Flex>({
        .direction = options.direction,
        .mainAxisAlignment =
            getMainAxisAlignment(control, "alignment", ui::MainAxisAlignment::start).value_or(ui::MainAxisAlignment::start),
        .mainAxisSize = control.getBool("tight") ? ui::MainAxisSize::min : ui::MainAxisSize::max,
        .crossAxisAlignment = cross,
        .spacing = spacing,
        .children = buildWidgets(control, "controls"),
    });
  }
  // Its own layer: a change inside repaints this row or column alone, and
  // its parent, re-laid out around it, re-appends the layer unchanged.
  layout = ui::make<ui::RepaintBoundary>({.child = std::move(layout)});
  // The intrinsic wrapper goes outside the repaint boundary and sizes across the main axis: a
  // vertical layout gets IntrinsicWidth and a horizontal one gets IntrinsicHeight.
  if (control.getBool(options.intrinsicName)) {
    if (options.direction == ui::Axis::vertical)
      layout = ui::make<ui::IntrinsicWidth>({.child = std::move(layout)});
    else
      layout = ui::make<ui::IntrinsicHeight>({.child = std::move(layout)});
  }
  // withScroll is given the same control reference together with scrollAxis, which is the axis
  // across the runs for a wrap.
  return withScroll(self, scrollAxis, std::move(layout));
}

}  // namespace tundel
