/*
 * Builds a column by passing the control to the shared flex builder on the vertical axis, then
 * wraps the result in the common layout properties.
 */
#include "tundel/controls/column_control.h"

#include "tundel/controls/flex_layout.h"
#include "tundel/controls/layout_control.h"
#include "ui/foundation/debug_print.h"

namespace tundel {

ui::WidgetRef ColumnControl::buildControl(ui::BuildContext& context) const {
  ui::debugPrint([&] { return "Column build: " + std::to_string(control()->id()); });
  // The cross axis of a column is horizontal, so cross alignment comes from "horizontal_alignment"
  // with start as its default, and intrinsic sizing comes from "intrinsic_width".
  return withLayoutProperties(context, control(),
                              buildFlexLayout(control(), {.direction = ui::Axis::vertical,
                                                           .crossAlignmentName = "horizontal_alignment",
                                                           .crossDefault = ui::CrossAxisAlignment::start,
                                                           .intrinsicName = "intrinsic_width"}));
}

}  // namespace tundel
