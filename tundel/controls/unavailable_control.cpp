/*
 * Builds the placeholder for a control type that has no widget yet: a light grey box with a grey
 * one-pixel border and 4 pixels of padding, showing the type name through label. It is wrapped in
 * LayoutControl, so the control's common layout properties still apply.
 */
#include "tundel/controls/unavailable_control.h"

#include "tundel/controls/layout_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/text/text.h"

namespace tundel {

ui::WidgetRef UnavailableControl::buildControl(ui::BuildContext&) const {
  ui::debugPrint(control()->type() + " build: " + std::to_string(control()->id()));
  const ui::BorderSide side{.color = ui::Color(0xFF9E9E9E), .width = 1};
  return ui::make<LayoutControl>({
      .control = control(),
      .child = ui::make<ui::Container>({
          .padding = ui::EdgeInsets::all(4),
          .decoration = ui::BoxDecoration{.color = ui::Color(0xFFEEEEEE), .border = ui::Border::all(side)},
          .child = ui::make<ui::Text>({
              .data = label(control()->type()),
              .style = {.color = ui::Color(0xFF616161), .fontSize = 12.0},
          }),
      }),
  });
}

}  // namespace tundel
