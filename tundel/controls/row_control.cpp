/*
 * Builds the "Row" control as a horizontal flex layout whose cross alignment comes from
 * "vertical_alignment" (centre by default), with "intrinsic_height" as its intrinsic option, then
 * applies the control's layout properties.
 */
#include "tundel/controls/row_control.h"

#include "tundel/controls/flex_layout.h"
#include "tundel/controls/layout_control.h"
#include "ui/foundation/debug_print.h"

namespace tundel {

ui::WidgetRef RowControl::buildControl(ui::BuildContext& context) const {
  ui::debugPrint([&] { return "Row build: " + std::to_string(control()->id()); });
  return withLayoutProperties(context, control(),
                              buildFlexLayout(control(), {.direction = ui::Axis::horizontal,
                                                           .crossAlignmentName = "vertical_alignment",
                                                           .crossDefault = ui::CrossAxisAlignment::center,
                                                           .intrinsicName = "intrinsic_height"}));
}

}  // namespace tundel
